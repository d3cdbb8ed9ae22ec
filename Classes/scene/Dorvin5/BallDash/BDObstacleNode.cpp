/*
 * Builds one pattern of the tower: init picks a builder by type, and the builder adds its balls
 * and records in activeHeight how much room they take, which the tower uses to place the next
 * pattern. Most balls come from one helper that sizes, places and turns them, after which a
 * builder may override the position. The dropping-ball pattern is the exception in timing, as its
 * second ball is made later, from a callback of the first.
 */
#include "Classes/scene/Dorvin5/BallDash/BDObstacleNode.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleChance.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/SceneBase/VKParabola.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"

using bdchance::coin;
using bdchance::window;
using engine::Vec2;

namespace {

constexpr float kSpinBase = 45;
constexpr float kStillTurn = 90;
constexpr float kRotatingInset = 1.25f;  // a spinning ball keeps a quarter of its size from the wall
constexpr float kDropBounce = 500;
constexpr float kDropScale = 0.25f;
constexpr float kDropTime = 1.5f;    // to fall one window height from rest
constexpr float kDropOvershoot = 5;  // window heights that the bounced ball falls on

}  // namespace

bool BDObstacleNode::init(BDObstacleType type) {
    // The builders with a single ball at y = 0 and no drop leave this at zero, so the next pattern
    // is spaced from that ball's centre.
    activeHeight = 0;
    switch (type) {
        case BDObstacleType::OneTriangle:
            initOneTriangle01();
            break;
        case BDObstacleType::TwoTriangle:
            initTwoTriangle01();
            break;
        case BDObstacleType::MoveLeftRightOne:
            initMoveLeftRight(1);
            break;
        case BDObstacleType::MoveLeftRightTwo:
            initMoveLeftRight(2);
            break;
        case BDObstacleType::MultStarTwo:
            initMultStar(2);
            break;
        case BDObstacleType::MultStarThree:
            initMultStar(3);
            break;
        case BDObstacleType::Parabola:
            initParabola();
            break;
        case BDObstacleType::LongTriangle:
            // Gives one or two balls.
            initLongTringle(int(lrand48() % 2) + 1);
            break;
        case BDObstacleType::CenterTriangle:
            initCenterTriangle();
            break;
        case BDObstacleType::DroppingBall:
            initOneTriangle01WithDroppingBall();
            break;
    }
    return true;
}

// Returns the ball without a parent; the caller has to add it. A ball 200 high has its centre 125
// from the wall when rotating and 100, just touching, when still.
BDObstacleSprite* BDObstacleNode::createObstalceSprite(bool left, float y, float scale, bool rotating) {
    BDObstacleSprite* ball = BDObstacleSprite::create();
    ball->setScale(scale);
    // Has to be read after setScale, since the inset depends on the scaled size.
    const float h = ball->getFactSize(false).height;
    const float inset = rotating ? kRotatingInset * h / 2 : h / 2;
    ball->setPosition(left ? inset : window().width - inset, y);
    if (rotating) {
        ball->runRotation(kSpinBase + kSpinBase * bdchance::fraction());
    } else {
        ball->setRotation(left ? kStillTurn : -kStillTurn);
    }
    return ball;
}

void BDObstacleNode::initOneTriangle01() {
    const bool left = coin();
    const float scale = 0.5f + 0.3f * bdchance::fraction();
    addChild(createObstalceSprite(left, 0, scale, true));
}

void BDObstacleNode::initTwoTriangle01() {
    // This ball is made only to read the unscaled picture height, which the spacing needs before
    // the real balls exist.
    const float c = BDObstacleSprite::create()->contentSize().height;
    float s0 = 0.3f + 0.2f * bdchance::fraction();
    float s1 = 0.6f + 0.2f * bdchance::fraction();
    // Swapping on half the draws lets either the small or the large ball be the lower one; the
    // spacing is the same both ways.
    if ((lrand48() & 1) == 0) {
        std::swap(s0, s1);
    }
    // The centres are half of each ball apart plus a clear space of 100 to 150. With a picture
    // height of 400, scales of 0.4 and 0.7 and a draw of 0.5, that is 80 + 140 + 125 = 345.
    const float heights[] = {0, c * s0 / 2 + c * s1 / 2 + 100 + 50 * bdchance::fraction()};
    const float scales[] = {s0, s1};
    for (int i = 0; i < 2; ++i) {
        addChild(createObstalceSprite(coin(), heights[i], scales[i], true));
    }
    activeHeight = heights[1];
}

void BDObstacleNode::initCenterTriangle() {
    const float scale = 0.7f + 0.2f * bdchance::fraction();
    BDObstacleSprite* ball = createObstalceSprite(false, 0, scale, true);
    // Overrides the wall position chosen by the helper, keeping its scale and spin.
    ball->setPositionX(window().width / 2);
    addChild(ball);
}

void BDObstacleNode::initOneTriangle01WithDroppingBall() {
    const bool left = coin();
    const float scale = 0.5f + 0.3f * bdchance::fraction();
    BDObstacleSprite* ball = createObstalceSprite(left, 0, scale, false);
    addChild(ball);
    // The callback uses this node, so the node must outlive the ball's use of it; the ball is its
    // child.
    ball->setActiveFuncAndHappenWorldPosY([this](BDObstacleSprite* trigger) { dropBall(trigger); },
                                          4 * window().height / 5);
    activeHeight = window().height / 4;
}

// Adds the falling ball to this node, so it moves along with the trigger it is to land on.
void BDObstacleNode::dropBall(BDObstacleSprite* trigger) {
    const engine::Size screen = window();
    BDObstacleSprite* ball = createObstalceSprite(false, 0, kDropScale, true);
    addChild(ball);
    const float th = trigger->getFactSize(false).height, nh = ball->getFactSize(false).height;
    // The landing point is the falling ball's centre, half its height above a point a quarter of
    // the way up from the trigger's centre.
    const Vec2 landing = trigger->position() + Vec2{0, th / 4 + nh / 2};
    // Chosen so that the ball starts with its lower edge at the window's top. In a window 1920
    // high, a ball of 100 landing at world height 1600 gets a drop of 1920 + 50 - 1600 = 370.
    const float drop = screen.height + nh / 2 - convertToWorld(landing).y;
    ball->setPosition(landing + Vec2{0, drop});
    const float fall = VKMathUtil::getInstance()->getFallDuration(screen.height, kDropTime, drop);
    // The bounce follows the same law as the fall, time growing with the root of distance. At 1920
    // high, rising 500 takes about 0.77 seconds and falling five window heights from the peak
    // about 3.35.
    const float rise = kDropTime * std::sqrt(kDropBounce / screen.height);
    const float onward = kDropTime * std::sqrt(kDropOvershoot);
    // The last argument is the whole flight measured in full up-and-down arcs: about 4.12 / 1.53 =
    // 2.7 with those numbers, so the ball falls on well past its landing height.
    auto* bounce = VKParabola::create(rise + onward, screen.width / 2 - landing.x, kDropBounce, 0,
                                      (rise + onward) / (2 * rise));
    ball->run(engine::sequence(VKMoveVarTo::create(fall, landing, VarType::Accelerate), bounce,
                               engine::removeSelf()));
    // Not deadly: it can only be knocked about.
    ball->setTag(0);
}
