/*
 * Runs a ball from its entry to its end. flyToRing places it outside the screen and moves it to
 * its ring, and arrive then picks a speed and starts the laps. Some balls also check at intervals
 * whether to cross to the other ring, until hitByPlayer knocks them away. radius_, speed_ and
 * positive_ describe the lap for all of these steps, and speed_ must be set before lapTime is
 * first asked.
 */
#include "Classes/scene/TwoRings/TREnemyDot.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr GLBitmask kBitmask{16, 1, 0};
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTrackChangeTurn = 45;   // degrees of the move over to the other ring
constexpr float kTrackChangeFar = 1.5f;  // small ring radii from the hero

float width() {
    return director().visibleSize().width;
}

// lrand48 gives 0 to 2^31 - 1. The largest draws round up to 2^31 as a float, so the result can be
// exactly 1.
float unitRandom() {
    return float(lrand48()) * float(1.0 / 2147483648.0);
}

}  // namespace

bool TREnemyDot::init() {
    return GLSPrite::init(picture_);
}

void TREnemyDot::flyToRing(bool small, bool positive, bool changesTrack) {
    small_ = small;
    positive_ = positive;
    changesTrack_ = changesTrack;
    setFrame(picture_);
    radius_ = TRRingsNode::radius(small, width());
    float drawn = small ? kSmallDrawn : kBigDrawn;
    tiePhysicsCircle(kBitmask, kTag, contentSize().height / 2, false);
    // drawn is the radius on screen: with drawn 30 and a picture 120 high the scale is 60 / 120 =
    // 0.5.
    setScale(2 * drawn / contentSize().height);
    setColor({255, 255, 255});
    float theta = unitRandom() * 2 * kPi;
    setRotation(-theta * 180 / kPi);
    Size screen = director().visibleSize();
    // The screen grown by the ball's radius on all sides, so a ball centred on its border is still
    // out of sight.
    Rect outside{{-drawn, -drawn}, {screen.width + 2 * drawn, screen.height + 2 * drawn}};
    Vec2 centre = TRRingsNode::centre();
    Vec2 a, b, start = centre;
    VKMathUtil::getInstance()->getRectIntersect(outside, centre, theta, a, b, start);
    setPosition(start);
    Vec2 onRing = centre + Vec2{radius_ * std::cos(theta), radius_ * std::sin(theta)};
    run(sequence(moveTo(kEnterTime, onRing), call([this] { arrive(); })));
}

float TREnemyDot::lapTime() const {
    // Circumference over speed: radius 300 at speed 400 takes about 1885 / 400 = 4.7 s.
    return 2 * kPi * radius_ / speed_;
}

void TREnemyDot::arrive() {
    inCircle_ = true;
    // The time, 4 to 6 s, for a distance of length. The speed along the ring follows from it
    // whichever ring the ball is on, so a shorter ring is lapped sooner. With t = 5 the track
    // check comes every 2.5 s.
    float t = 4 + 2 * unitRandom();
    float length = width() < TRRingsNode::kDesignWidth ? kBigRingLength * width() / TRRingsNode::kDesignWidth
                                                       : kBigRingLength;
    speed_ = length / t;
    runCircle();
    if (changesTrack_) {
        schedule(
            "changeTrackUpdate", [this](float dt) { changeTrackUpdate(dt); }, t / 2);
    }
}

void TREnemyDot::runCircle() {
    float angle = positive_ ? 360 : -360;
    // Runs under kRingTag so that changeTrackUpdate can stop the lap alone.
    run(repeatForever(VKCircleVarBy::create(lapTime(), TRRingsNode::centre(), radius_, radius_, angle,
                                            VarType::Uniform)),
        kRingTag);
}

void TREnemyDot::hitByPlayer(float angle) {
    if (dead_) {
        return;
    }
    dead_ = true;
    // Has to come before showHitOut, which schedules a callback of its own that this would clear.
    // A track check left running could also start a new lap during the flight.
    unscheduleAllCallbacks();
    showHitOut(angle, kHitSpeed, true);
}

void TREnemyDot::changeTrackUpdate(float) {
    TwoRingsGameLayer* layer = TwoRingsGameLayer::instance;
    TRRoleDot* hero = layer ? layer->getRoleDot() : nullptr;
    if (!hero) {
        return;
    }
    Vec2 centre = TRRingsNode::centre();
    Vec2 mine = position() - centre, theirs = hero->position() - centre;
    // remainder folds the difference into half a turn either way: 170 and -170 degrees differ by
    // 340, which becomes 20.
    float apart =
        std::fabs(std::remainder(std::atan2(mine.y, mine.x) - std::atan2(theirs.y, theirs.x), 2 * kPi));
    float far = kTrackChangeFar * TRRingsNode::smallRadius(width());
    // The ball crosses only when it is at least a quarter turn from the hero and more than 1.5
    // small radii away, and then on an even chance.
    if (apart < kPi / 2 || (position() - hero->position()).length() <= far || lrand48() % 2 == 0) {
        return;
    }
    stopActionByTag(kRingTag);
    // Kept before radius_ changes, as the crossing spirals from the old radius to the new.
    float from = radius_;
    small_ = !small_;
    radius_ = TRRingsNode::radius(small_, width());
    float turn = positive_ ? kTrackChangeTurn : -kTrackChangeTurn;
    // The crossing turns 45 degrees, an eighth of a lap, so an eighth of the new ring's lap time
    // keeps the pace about even. The turn keeps the ball's sense of rotation, and runCircle takes
    // over on the new ring.
    run(sequence(VKCircleVarBy::create(lapTime() / 8, centre, from, radius_, turn, VarType::Uniform),
                 call([this] { runCircle(); })),
        kRingTag);
}
