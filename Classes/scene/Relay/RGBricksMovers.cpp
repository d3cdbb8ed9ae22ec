/*
 * Builds three obstacles out of fixed bricks and moving ones. Each init() makes the batch before
 * its first addBrick(), lays out the bricks, starts the motion and sets the content rectangle.
 * Sizes follow from the unit u and the height s, and single bricks are placed by their centres, so
 * the limits of a motion sit half a brick away from the fixed bricks.
 */
#include "Classes/scene/Relay/RGBricksMovers.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

bool RGBricksFerris::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::Ferris);
    addBrickBatchNode(this);
    const float u = relay::unit(), s = relay::sky(), side = 2 * u;
    for (float y : {u, 3 * u, s - u, s - 3 * u}) {
        addBrick(RGBrickSprite::create({side, side}))->setPosition(u, y);
    }
    // Brick centres on the circle run from 5 u up to s - 5 u, so the 2 u bricks just touch the
    // stubs, which end at 4 u and s - 4 u. With u = 50 and s = 1500 the radius is 500 and the
    // centre (50, 750).
    radius_ = (s - 10 * u) / 2;
    centre_ = {u, 5 * u + radius_};
    const float start = glrandom::fraction() * 2 * std::numbers::pi_v<float>;
    // Drawn once for both bricks: turning the same way at the same rate, they stay half a turn
    // apart.
    const float turn = (lrand48() & 1) ? 360.f : -360.f;
    for (int i = 0; i < 2; ++i) {
        const float angle = start + float(i) * std::numbers::pi_v<float>;
        RGBrickSprite* brick = addBrick(RGBrickSprite::create({side, side}));
        brick->setPosition(centre_ + Vec2{std::cos(angle), std::sin(angle)} * radius_);
        brick->run(engine::repeatForever(
            VKCircleVarBy::create(kTurnSeconds, centre_, radius_, radius_, turn, VarType::Uniform)));
    }
    setContentRect({0, 0, radius_ + side, s});
    return true;
}

// Five bricks below and six above leave a gap 8 u + 450 high for the bouncing one.
bool RGBricksCenterUD::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::CenterUD);
    addBrickBatchNode(this);
    const float u = relay::unit(), s = relay::sky();
    addChild(RGBrickHeap::create({4 * u, u}, 5));
    auto* upper = RGBrickHeap::create({4 * u, u}, 6);
    upper->setPosition(0, 13 * u + 450);
    addChild(upper);
    RGBrickSprite* loose = addBrick(RGBrickSprite::create({4 * u, u}));
    // At 5.5 u the brick's underside meets the lower heap's top at 5 u; the upper limit mirrors
    // this.
    GLViewUtil::getInstance()->runRandUpDownAction(loose, {2 * u, 5.5f * u}, {2 * u, 12.5f * u + 450},
                                                   kSpeed);
    setContentRect({0, 0, 4 * u, s});
    return true;
}

bool RGBricksParLines::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::ParLines);
    addBrickBatchNode(this);
    const float u = relay::unit(), s = relay::sky(), side = 2 * u;
    for (int i = 0; i < 3; ++i) {
        const float x = (4 * float(i) + 2) * u;
        addBrick(RGBrickSprite::create({4 * u, u}))->setPosition(x, u / 2);
        addBrick(RGBrickSprite::create({4 * u, u}))->setPosition(x, s - u / 2);
    }
    // The sliders start at different heights, in an order shuffled each time.
    std::vector<float> starts{0.25f, 0.75f};
    glrandom::shuffle(starts);
    const float low = u + side / 2, high = s - u - side / 2;
    for (int i = 0; i < 2; ++i) {
        const float x = (4 + 4 * float(i)) * u;
        RGBrickSprite* slider = addBrick(RGBrickSprite::create({side, side}));
        slider->setRotation(90);
        const Vec2 a{x, low}, b{x, high};
        // With u = 50 and s = 1500 the centres run from 100 to 1400, so the sliders start at 425
        // and 1075, in either order.
        GLViewUtil::getInstance()->runUpDownAction(slider, a + (b - a) * starts[size_t(i)], a, b, kSpeed,
                                                   i == 1);
    }
    setContentRect({0, 0, 12 * u, s});
    return true;
}
