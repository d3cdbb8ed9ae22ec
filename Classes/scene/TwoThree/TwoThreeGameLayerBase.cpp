/*
 * Builds a round and links its parts: update moves the world after the hero and then lets the cube
 * group adjust itself, touches go to the hero's jumpToNextCube, and continueGame revives it. The
 * hero and the scroll node reach the layer through the static instance.
 */
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"

#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/TwoThree/TTCubeEffecter.h"
#include "Classes/scene/TwoThree/TTCubeGroup.h"
#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TTScrollNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

TwoThreeGameLayerBase* TwoThreeGameLayerBase::instance = nullptr;

namespace {

constexpr int kRoleZ = 1;
constexpr int kRevivedCubes = 20;  // after the dead cube's index, made plain by a revive

}  // namespace

bool TwoThreeGameLayerBase::init() {
    GameLayerBase::init(true);
    // Set before the children are made, since their code looks the layer up through it.
    instance = this;
    TTCubeEffecter::getInstance()->clearData();
    // The path instance outlives a round, so its old points must go before new cubes are made.
    TTDataUtil::getInstance()->clearData();
    scrollNode_ = TTScrollNode::create();
    addChild(scrollNode_);
    cubeGroup_ = TTCubeGroup::create();
    scrollNode_->addChild(cubeGroup_);
    cubeGroup_->addCubeSprites(kFirstCubes);
    role_ = TTRoleSprite::create();
    scrollNode_->addChild(role_, kRoleZ);
    role_->setPosition(cubeGroup_->getCubeSprite(0)->position() + Vec2{0, TTRoleSprite::kAboveCube});
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void TwoThreeGameLayerBase::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
    getGameSpeedController()->startChangeSpeed(kTopTimeScale, kTimeScaleRamp, true, nullptr);
    role_->jumpToNextCube();
}

void TwoThreeGameLayerBase::update(float) {
    scrollNode_->adjustPosition();
    cubeGroup_->checkAndAdjustCubeGroup();
}

void TwoThreeGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
    unscheduleUpdate();
}

bool TwoThreeGameLayerBase::eventTouchBegan(Touch&) {
    // The touch that starts the game must not count as a tap: startGame makes the first jump
    // itself, and a second call would cut it short.
    if (!gameStart) {
        startGame();
        return false;
    }
    role_->jumpToNextCube();
    return true;
}

void TwoThreeGameLayerBase::keepDebris(Sprite* debris) {
    debris_.emplace_back(debris);
}

void TwoThreeGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    for (Sprite* debris : debris_) {
        debris->removeFromParent();
    }
    debris_.clear();
    // Read before relive, which forgets the dead cube. A death on cube 40 passes 40 and 60 to the
    // group.
    int index =
        role_->getDeadCubeSprite() ? role_->getDeadCubeSprite()->getGroupIndex() : role_->getCubeIndex();
    cubeGroup_->adjustCubesToNormal(index, index + kRevivedCubes);
    role_->relive();
}
