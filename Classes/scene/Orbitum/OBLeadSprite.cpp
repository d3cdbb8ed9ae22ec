/*
 * Runs the hero's life in a round, from its first ring through jumps to death and revival. The
 * rings come from the layer's circle node, and each tie to a ring is paired with a status change
 * so that the ring knows it carries the hero. Every death goes through dead(), which pauses the
 * layer, asks for game over and raises the dead flag. Its callers test that flag first, so one
 * death is reported once; relive() clears it again.
 */
#include "Classes/scene/Orbitum/OBLeadSprite.h"

#include <cstdlib>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/Orbitum/OBCircleNode.h"
#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/Orbitum/OBLeadClearCircle.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace {

constexpr float kRotationOffset = 75;
constexpr float kAnchorY = 0.03f;
constexpr float kHitScale = 1.35f;
constexpr float kGameOverDelay = 1.0f;
constexpr float kOutOfEnergyTurnTime = 0.25f;
constexpr float kOutOfEnergyShrink = 0.85f;

}  // namespace

bool OBLeadSprite::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, 1)) {
        return false;
    }
    initRole(90);
    setAnchor({0.5f, kAnchorY});
    tiePhysicsCircle(kHeroBitmask, kHeroTag, contentSize().height / 2, false);
    glRunRunAnim();
    // Replaces the 90 given to initRole() above, so it has to come after that call.
    setRotationOffset(kRotationOffset);
    return true;
}

// lrand48() gives 0 to 2^31 - 1, so the quotient is a fraction of a full turn in radians: a draw
// of 2^30 gives 0.5 and thus pi.
float OBLeadSprite::randomAngle() const {
    return float(double(lrand48()) / 2147483648.0 * 2 * std::numbers::pi);
}

void OBLeadSprite::start() {
    startRunCircle(kAnglePerSecond, randomAngle());
    OBCircleSprite* ring = OrbitumGameLayerBase::instance->getCircleNode()->getCircleSpriteForLeadAtFirst();
    // The tie comes before adjustCircleRadius(), which does nothing without a ring.
    tieCircleSprite(ring);
    ring->setCircleStatus(OBCircleStatus::Lead);
    adjustCircleRadius();
}

void OBLeadSprite::jumpToNextCircle() {
    if (getDead()) {
        return;
    }
    OBCircleSprite* ring = getTieCircleSprite();
    if (!engine::check(ring != nullptr, "the hero has no ring")) {
        return;
    }
    ring->setCircleStatus(OBCircleStatus::Normal);
    MusicManager::getInstance()->playEffect(EffectType::ObJump);
    OBCircleSprite* next = OrbitumGameLayerBase::instance->getCircleNode()->getNextCircleSprite(ring);
    tieCircleSprite(next);
    adjustCircleRadius();
    // The status is read before the ring is marked as Lead, since marking it first would overwrite
    // Red and the landing would never kill.
    if (next->getCircleStatus() == OBCircleStatus::Red) {
        MusicManager::getInstance()->playGlobalCrash();
        runDead();
    } else {
        next->setCircleStatus(OBCircleStatus::Lead);
    }
}

void OBLeadSprite::dead() {
    OrbitumGameLayerBase::instance->pauseGame();
    OrbitumGameLayerBase::instance->gameOver(kGameOverDelay);
    setDead(true);
}

void OBLeadSprite::runDead() {
    if (getDead()) {
        return;
    }
    dead();
    // Stops only the circling. From here update() keeps the dead hero just inside its ring,
    // because the dead flag is already set.
    stopActionByTag(kMoveTag);
    showDeadAction(true, false, kHitScale);
    setRotation(rotation() + kDeadTurn);
}

void OBLeadSprite::eventCircleSpriteDisappear(engine::Object* ring) {
    // This test must precede the base call, which clears the tie. A hero already dead skips the
    // second game over but is still drawn into the centre.
    if (ring == getTieCircleSprite() && !getDead()) {
        MusicManager::getInstance()->playEffect(EffectType::ObHole);
        dead();
    }
    OBRoleSprite::eventCircleSpriteDisappear(ring);
}

void OBLeadSprite::disappearToCenter() {
    // Hides the node where the base class would remove it, because relive() shows the same node
    // again.
    setVisible(false);
}

void OBLeadSprite::outOfEnergy() {
    if (getDead()) {
        return;
    }
    dead();
    stopAllActions();
    glShowSpriteFrame(AnimType::BodyDead, 1);
    run(engine::rotateBy(kOutOfEnergyTurnTime, kDeadTurn));
    setScale(scale() * kOutOfEnergyShrink);
}

void OBLeadSprite::relive() {
    setDead(false);
    setGlRoleDead(false);
    stopAllActions();
    glShowSpriteFrame(AnimType::Walk, 1);
    // Undoes both the 0.85 shrink of outOfEnergy() and the 0.01 scale left by being swallowed.
    setScale(getOriginRoleScale());
    glRunRunAnim();
    setVisible(true);
    setOpacity(255);
    startRunCircle(kAnglePerSecond, randomAngle());
    tieCircleSprite(OrbitumGameLayerBase::instance->getCircleNode()->getSaveOutermostCircleSprite());
}

void OBLeadSprite::clearAllEnemy() {
    OBLeadClearCircle* wave = OBLeadClearCircle::create();
    // The wave is a child of the hero, so half the content size puts it at the middle of the
    // picture and it travels along.
    wave->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(wave);
    wave->spread();
}
