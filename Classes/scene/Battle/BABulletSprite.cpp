/*
 * Sets up a bomb's body for its side and sends it along a straight path, at the end of which it
 * removes itself. The side given to init decides both the bitmask and the tag.
 */
#include "Classes/scene/Battle/BABulletSprite.h"

#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kPicture = "ba_bomb.png";
constexpr float kScale = 0.4f;

}  // namespace

bool BABulletSprite::init(bool lead) {
    if (!GLSPrite::init(kPicture)) {
        return false;
    }
    setScale(kScale);
    tiePhysicsBox(lead ? kHeroBitmask : kTouchableBitmask, lead ? kLeadTag : kEnemyTag, contentSize(), false);
    return true;
}

void BABulletSprite::shoot(engine::Vec2 from, float angle, float speed) {
    const float reach = engine::director().visibleSize().height;
    setPosition(from);
    // Rotation is in clockwise degrees, the angle in counter-clockwise radians: a quarter turn
    // becomes -90.
    setRotation(-angle * 180 / std::numbers::pi_v<float>);
    const engine::Vec2 to = from + engine::Vec2{std::cos(angle), std::sin(angle)} * reach;
    // Time is distance over speed, so a reach of 1200 at 600 takes 2 seconds; the speed must be
    // above zero.
    run(engine::sequence(engine::moveTo(reach / speed, to), engine::removeSelf()));
}

void BABulletSprite::blast() {
    removeFromParent();
}
