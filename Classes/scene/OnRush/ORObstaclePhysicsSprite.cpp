/*
 * Gives an obstacle's part its body through the tie methods, and turns a contact with it into the
 * runner's death, using the hit values and sound set on that part.
 */
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"

#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "engine/core/Log.h"

namespace {

constexpr float kHitDelay = 0.5f;

}  // namespace

void ORObstaclePhysicsSprite::collisionActivate(engine::Node* other) {
    // The result is not used, so the method goes on either way; without a layer or runner only the
    // sound is played.
    engine::check(other && other->tag() == kHeroTag, "collisionActivate");
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    if (layer && layer->getRoleSprite()) {
        layer->getRoleSprite()->deadByHit(kHitDelay, hitOffsetX_, hitJumpHeight_, kHitDelay);
    }
    MusicManager::getInstance()->playEffect(EffectType(effectType_));
}

void ORObstaclePhysicsSprite::tieBox(engine::Size size) {
    tiePhysicsBox(kTouchableBitmask, kPartTag, size, false);
}

void ORObstaclePhysicsSprite::tieCircle(float radius) {
    tiePhysicsCircle(kTouchableBitmask, kPartTag, radius, false);
}

void ORObstaclePhysicsSprite::tiePolygon(const engine::Vec2* points, int count) {
    tiePhysicsPolygon(kTouchableBitmask, kPartTag, points, count, false, true);
}
