/*
 * Starts three sprites whose move, growth and fade run together for kLife, then removes the whole
 * node well after they have finished.
 */
#include "Classes/scene/CatGame/CGLoseEffect.h"

#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLife = 1.5f;

}  // namespace

bool CGLoseEffect::init(float angle) {
    for (int i = 0; i < 3; ++i) {
        Sprite* puff = Sprite::create("game_cloud.png");
        puff->setScale(0);
        puff->setRotation(randomRange(0, 360));
        // Starts 100 behind the centre, so the middle puff of angle 0 goes from x = -100 to 500.
        puff->setPosition(Vec2{std::cos(angle), std::sin(angle)} * -100);
        // The three headings are angle - 30, angle and angle + 30 degrees.
        float heading = angle - kPi / 6 + float(i) * kPi / 6;
        puff->run(spawn(
            VKMoveVarBy::create(kLife, Vec2{std::cos(heading), std::sin(heading)} * 600, VarType::Decelerate),
            scaleTo(kLife, 2.5f), fadeOut(kLife)));
        addChild(puff);
    }
    scheduleOnce(
        "showObjectsDelay", [](float) {}, 0);
    scheduleOnce(
        "removeSelfDelay", [this](float) { removeFromParent(); }, 5);
    return true;
}
