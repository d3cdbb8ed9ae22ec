/*
 * Switches a tile's picture on its first visit and animates its dips around a stored resting
 * point, which must be set before the first dip.
 */
#include "Classes/scene/FillAll/FACubeSprite.h"

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kHeroLeaveDepth = 15, kHeroLeaveTime = 0.075f;
constexpr float kMonsterLeaveDepth = 10, kMonsterLeaveTime = 0.05f;
constexpr float kLandDepth = 10, kLandTime = 0.05f;

}  // namespace

bool FACubeSprite::init() {
    return GLSPrite::init(Util::getInstance()->getFrame("fa_ground.png"));
}

void FACubeSprite::visit() {
    if (visited_) {
        return;
    }
    visited_ = true;
    setFrame(Util::getInstance()->getFrame("fa_ground_on.png"));
}

void FACubeSprite::setRestPosition(engine::Vec2 rest) {
    rest_ = rest;
    setPosition(rest);
}

void FACubeSprite::jumpLeaveMe(bool deep) {
    if (deep) {
        dip(kHeroLeaveDepth, kHeroLeaveTime);
    } else {
        dip(kMonsterLeaveDepth, kMonsterLeaveTime);
    }
}

void FACubeSprite::jumpToMe(bool) {
    dip(kLandDepth, kLandTime);
}

void FACubeSprite::dip(float depth, float duration) {
    // One dip may cut another short. Both moves aim at absolute points taken from rest_, so a tile
    // caught halfway still comes back to rest, where relative moves would leave it displaced.
    stopAllActions();
    run(engine::sequence(VKMoveVarTo::create(duration, rest_ - engine::Vec2{0, depth}, VarType::Decelerate),
                         VKMoveVarTo::create(duration, rest_, VarType::Accelerate)),
        GLRoleSprite::kMoveTag);
}
