/*
 * Takes a figure from its rope to the disc and sets its standing and dead states. dropToTarget
 * gives the figure to the game layer and runs a move that ends in dropEnd, which passes it on to
 * the disc's addRoleToSelf. Layer and disc are reached through AAAGameLayer::instance, so both
 * must exist before a drop starts.
 */
#include "Classes/scene/AA/AARoleSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA/AACircleNode.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kBodyFactor = 0.65f;
constexpr float kGameOverDelay = 1.0f;

}  // namespace

bool AARoleSprite::init(int id) {
    if (!GLRoleSprite::init(AnimType::Flappy, kHeight, 1)) {
        return false;
    }
    id_ = id;
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    return true;
}

// Taken out of the rope first: a change of parent drops the node's actions.
void AARoleSprite::dropToTarget() {
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    // The target is where the figure's centre ends up, so the anchor has to be the centre before
    // the move.
    Util::getInstance()->changeAnchorPoint(this, {0.5f, 0.5f});
    AAAGameLayer* layer = AAAGameLayer::instance;
    GLViewUtil::getInstance()->changeParent(this, layer);
    AACircleNode* disc = layer->getCircleNode();
    // With a disc of radius 100 at y 400 the target is y 560.
    const engine::Vec2 target{engine::director().visibleSize().width / 2,
                              disc->getCircleRadius() + kAboveRim + disc->positionY()};
    auto* drop = VKMoveSpeedUp::create(kDropTime, target, VKMoveSpeedUp::MoveType::SpeedUp, nullptr, nullptr,
                                       VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth);
    run(engine::sequence(drop, engine::call([this] { dropEnd(); })), kMoveTag);
}

void AARoleSprite::dropEnd() {
    AAAGameLayer::instance->getCircleNode()->addRoleToSelf(this);
}

void AARoleSprite::runStand() {
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::Down, 1);
}

void AARoleSprite::runDead(bool endRound) {
    // Later calls stop here, so one figure calls gameOver at most once; the flag is set even when
    // endRound is false.
    if (getGlRoleDead()) {
        return;
    }
    setGlRoleDead(true);
    if (endRound) {
        AAAGameLayer::instance->pauseGame();
        AAAGameLayer::instance->gameOver(kGameOverDelay);
    }
}
