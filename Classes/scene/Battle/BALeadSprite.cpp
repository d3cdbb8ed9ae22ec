/*
 * Makes the hero bounce and shoot during a turn and carries it to the next field between turns.
 * start sets off both, and each landing comes back through downToGround, which reads the layer's
 * preparing flag to choose between another bounce and the crossing. The last hop ends by calling
 * readyForNewTurn, and the layer calls start again once the scene has slid.
 */
#include "Classes/scene/Battle/BALeadSprite.h"

#include "Classes/scene/Battle/BABulletSprite.h"
#include "Classes/scene/Battle/BAEnemyGroup.h"
#include "Classes/scene/Battle/BattleGameLayerBase.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr int kHops = 5;
constexpr float kHopHeight = 100;
constexpr float kHopTime = 0.25f;

}  // namespace

bool BALeadSprite::init() {
    if (!GLRoleSprite::init(AnimType::Right, kHeight, 1) || !initRole()) {
        return false;
    }
    tiePhysicsBox(kHeroBitmask, kHeroTag, contentSize(), false);
    setPosition(kScreenX, getStandPositionY());
    return true;
}

void BALeadSprite::start() {
    jumpUp();
    schedule(&BALeadSprite::shootBullet, kShotInterval);
}

void BALeadSprite::shootBullet(float) {
    BattleGameLayerBase* layer = BattleGameLayerBase::instance;
    auto* bullet = BABulletSprite::create(true);
    layer->getBulletParent()->addChild(bullet);
    // The hero and the bomb parent are both children of the scene parent, so the hero's position
    // serves without conversion.
    bullet->shoot(position(), 0, layer->getEnemyGroup()->getEnemyData().bulletSpeed);
}

void BALeadSprite::prepareToJumpToNextPoint() {
    unschedule(&BALeadSprite::shootBullet);
    // A falling hero needs nothing here: its landing reaches downToGround, which starts the hops.
    if (getJumpingTag() == kOnGround) {
        jumpToNextPoint();
    } else if (getJumpingTag() == kRising) {
        jumpDown();
    }
}

void BALeadSprite::jumpToNextPoint() {
    // On a screen 1080 wide each hop covers (1080 - 300) / 5 = 156 units, and the five take 1.25
    // seconds.
    const float step = (engine::director().visibleSize().width - 2 * kScreenX) / kHops;
    std::vector<engine::FiniteTimeAction*> hops;
    hops.reserve(kHops + 1);
    for (int i = 0; i < kHops; ++i) {
        hops.push_back(engine::jumpBy(kHopTime, {step, 0}, kHopHeight));
    }
    hops.push_back(engine::call([] { BattleGameLayerBase::instance->readyForNewTurn(); }));
    stopActionByTag(kMoveTag);
    run(engine::sequence(hops), kMoveTag);
}

void BALeadSprite::downToGround() {
    BARoleSprite::downToGround();
    if (BattleGameLayerBase::instance->getPreparingForNewTurn()) {
        jumpToNextPoint();
    } else {
        jumpUp();
    }
}

void BALeadSprite::runDead() {
    dead_ = true;
    BattleGameLayerBase::instance->gameOver(0);
}
