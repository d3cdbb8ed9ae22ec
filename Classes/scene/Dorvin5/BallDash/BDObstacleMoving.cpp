// The BallDash patterns whose balls travel: swinging from wall to wall, circling, weaving a
// figure of eight, and the giant balls that reach out from alternate walls.
#include <cmath>
#include <numbers>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleChance.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleNode.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "engine/actions/Actions.h"

using bdchance::coin;
using bdchance::fraction;
using bdchance::window;
using engine::Vec2;

namespace {

constexpr float kRowSpacing = 300;
constexpr float kSwingTime = 1.5f;
constexpr float kWeaveRise = 300;
constexpr float kWeaveStep = 0.5f;  // each quarter of the bob
constexpr float kCrossStep = 1;     // each quarter of the crossing
constexpr float kGiantScale = 0.7f;
constexpr float kGiantBase = 50;  // how far beyond its wall a giant ball's base lies
constexpr float kGiantStart = 150;

// Shortens the calls below. The axis limits a move to x or y, which lets two of them drive the
// same ball at once.
VKMoveSpeedUp* moveTo(float duration, Vec2 end, VKMoveSpeedUp::MoveType type, int axis) {
    return VKMoveSpeedUp::create(duration, end, type, nullptr, nullptr, VKMoveSpeedUp::kNoStartSpeed, axis);
}

}  // namespace

void BDObstacleNode::initMoveLeftRight(int count) {
    const bool flip = coin();
    // A lone ball is larger, 0.4 to 0.5, than the balls of a pair, 0.25 to 0.35.
    const float scale = count == 1 ? 0.4f + 0.1f * fraction() : 0.25f + 0.1f * fraction();
    for (int i = 0; i < count; ++i) {
        const float y = kRowSpacing * float(i);
        BDObstacleSprite* ball = createObstalceSprite(false, y, scale, true);
        addChild(ball);
        const float w = ball->getFactSize(false).width;
        // Neighbouring rows get opposite values, so their balls start from opposite walls; with
        // flip true, row 0 gets false and row 1 gets true.
        const bool swap = i % 2 == 0 ? !flip : flip;
        // The ends lie half a width inside the walls, so the ball's edge just reaches them. The
        // width is read after scaling.
        GLActionUtil::getInstance()->runSpeedSlowStraightLineRepeat(
            ball, {w / 2, y}, {window().width - w / 2, y}, kSwingTime, swap, BDObstacleSprite::kPathTag);
    }
    activeHeight = kRowSpacing * float(count);
}

// Spreads the balls evenly on one circle and turns them all at one speed, which keeps their
// spacing.
void BDObstacleNode::initMultStar(int count) {
    const float speed = count == 2 ? 90 + 30 * fraction() : 60 + 30 * fraction();
    const float scale = count == 2 ? 0.3f + 0.1f * fraction() : 0.2f + 0.1f * fraction();
    const float middle = window().width / 2;
    float r = 0;
    for (int i = 0; i < count; ++i) {
        BDObstacleSprite* ball = createObstalceSprite(false, 0, scale, true);
        addChild(ball);
        // The largest radius that keeps a ball between the walls. With a window of 1080 and a ball
        // 200 wide, r is 440, the centre is (540, 440) and the active height is 880.
        r = middle - ball->getFactSize(false).width / 2;
        const float a = float(i) * 2 * std::numbers::pi_v<float> / float(count);
        // Replaces the wall position from createObstalceSprite. The centre lies r above the
        // pattern's origin, so no ball's centre goes below y = 0.
        ball->setPosition(middle + r * std::cos(a), r + r * std::sin(a));
        auto* turn = VKCircleVarBy::create(1, {middle, r}, r, r, speed, VarType::Uniform);
        ball->run(engine::repeatForever(turn), BDObstacleSprite::kPathTag);
    }
    activeHeight = 2 * r;
}

void BDObstacleNode::initParabola() {
    using Type = VKMoveSpeedUp::MoveType;
    BDObstacleSprite* ball = createObstalceSprite(false, 0, 0.3f + 0.1f * fraction(), true);
    addChild(ball);
    const float w = ball->getFactSize(false).width;
    const Vec2 p{w / 2, kRowSpacing};
    ball->setPosition(p);
    const float right = window().width - w / 2, middle = (p.x + right) / 2;
    // Slowing on the way out and speeding up on the way back makes each half look like a throw
    // under gravity. The ball's centre ranges from y = 0 to 600, which is the active height.
    auto* bob =
        engine::sequence(moveTo(kWeaveStep, {p.x, p.y + kWeaveRise}, Type::SlowDown, VKMoveSpeedUp::AxisY),
                         moveTo(kWeaveStep, p, Type::SpeedUp, VKMoveSpeedUp::AxisY),
                         moveTo(kWeaveStep, {p.x, p.y - kWeaveRise}, Type::SlowDown, VKMoveSpeedUp::AxisY),
                         moveTo(kWeaveStep, p, Type::SpeedUp, VKMoveSpeedUp::AxisY));
    // In the first second the ball arcs above the line to the middle, in the next below it to the
    // right wall, then above it back to the middle and below it to the start. The two paths cross
    // at the middle and form the eight.
    auto* cross = engine::sequence(moveTo(kCrossStep, {middle, p.y}, Type::SpeedUp, VKMoveSpeedUp::AxisX),
                                   moveTo(kCrossStep, {right, p.y}, Type::SlowDown, VKMoveSpeedUp::AxisX),
                                   moveTo(kCrossStep, {middle, p.y}, Type::SpeedUp, VKMoveSpeedUp::AxisX),
                                   moveTo(kCrossStep, p, Type::SlowDown, VKMoveSpeedUp::AxisX));
    // One bob takes 2 seconds and one crossing 4, so the bob runs twice for both to finish
    // together at p before the cycle repeats.
    ball->run(engine::repeatForever(engine::spawn(engine::repeat(bob, 2), cross)),
              BDObstacleSprite::kPathTag);
    activeHeight = 2 * kRowSpacing;
}

void BDObstacleNode::initLongTringle(int count) {
    const float gap = 1000 + 100 * fraction();
    const bool first = coin();
    float y = kGiantStart;
    for (int i = 0; i < count; ++i) {
        const bool left = i % 2 == 0 ? first : !first;
        BDObstacleSprite* ball = createObstalceSprite(left, y, kGiantScale, false);
        addChild(ball);
        // Stepping y after each ball leaves a gap above the last one too: two balls with a gap of
        // 1050 sit at 150 and 1200, and the active height is 2250.
        y += gap;
        const float reach = window().width - (250 + 150 * fraction());
        // Replaces the scale passed in above, so that the ball's length equals the reach. Its base
        // lies 50 beyond the wall, which leaves 300 to 450 units free on the far side.
        ball->setScale(reach / ball->contentSize().height);
        // Anchored at its base, the ball turns about the point at the wall and points into the
        // window.
        ball->setAnchor({0.5f, 0});
        ball->setPositionX(left ? -kGiantBase : window().width + kGiantBase);
        ball->setRotation(left ? 90 : -90);
    }
    activeHeight = y;
}
