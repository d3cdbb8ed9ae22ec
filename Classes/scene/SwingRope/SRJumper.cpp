/*
 * Moves the hero between two states held in jumping_: while false, each update pins it to the
 * current rope's tip; while true, a spline action moves it and each update only looks for a miss
 * or a catch. A throw ends in catchNextRope, which returns it to hanging, or in jumpover, which
 * ends the round. Rope line, track node and score are reached through
 * SwingRopeGameLayer::instance, so the layer must have set it and built the first two before the
 * hero is created.
 */
#include "Classes/scene/SwingRope/SRJumper.h"

#include <cmath>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SwingRope/SRParTrackNode.h"
#include "Classes/scene/SwingRope/SRRopeLine.h"
#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr Vec2 kHandAnchor{0.7f, 0.9f};
constexpr float kHalfGravity = 750;  // of 1500 units per second squared
constexpr float kAreaWidths = 1.5f;  // how far right of the screen the hero may fly

SRRopeLine* ropeLine() {
    return SwingRopeGameLayer::instance->getRopeLine();
}

}  // namespace

bool SRJumper::init() {
    if (!GLRoleSprite::init(AnimType::Flappy, kHeight, 1)) {
        return false;
    }
    jumping_ = false;
    setAnchor(kHandAnchor);
    // Places the hero on the rope before its first frame. It has no parent yet, so hang uses the
    // tip's world position as it is.
    update(0);
    scheduleUpdate();
    SwingRopeGameLayer::instance->getTrackNode()->startDrawPar();
    return true;
}

void SRJumper::update(float) {
    if (!jumping_) {
        hang();
        return;
    }
    if (leftTheArea()) {
        jumpover();
        return;
    }
    if (caughtNextRope()) {
        catchNextRope();
    }
}

void SRJumper::hang() {
    engine::Sprite* rope = ropeLine()->getCurSwingRope()->getRopeSprite();
    setRotation(rope->rotation());
    const Vec2 tip = rope->worldPosition();
    setPosition(parent() ? parent()->convertToLocal(tip) : tip);
}

// The throw leaves at the rope's angle from straight down, taken as its angle above the
// horizontal. Written as height over distance, the curve holds at every angle, the bottom
// of the swing included.
std::vector<Vec2> SRJumper::getPointArray() {
    SRSwingRope* rope = ropeLine()->getCurSwingRope();
    // The pointer is not const, so this picks the non-const getVelocity, which grows with the
    // rope's angle, and not the const one that returns the bottom speed.
    const float v = rope->getVelocity();
    const float c = -rotation() * std::numbers::pi_v<float> / 180;
    const float side = rope->getGoRight() ? 1.0f : -1.0f;
    const float across = v * std::cos(c);
    std::vector<Vec2> points;
    for (int k = 1; k <= kPointCount; ++k) {
        const float x = kPointSpacing * float(k);
        // Thrown from the bottom, c is 0 and across is 800: the first point, at x = 50, lies 750 *
        // 2500 / 640000, about 2.9 units, below the hero.
        const float y = x * std::tan(c) - kHalfGravity * x * x / (across * across);
        points.push_back(position() + Vec2(side * x, y));
    }
    return points;
}

void SRJumper::jump() {
    SwingRopeGameLayer::instance->getTrackNode()->stopDrawPar();
    // The curve is taken from the hero's present position and rotation, so it must be computed
    // before the flight moves it.
    std::vector<Vec2> points = getPointArray();
    jumping_ = true;
    // Touches stay off during the flight and, after a catch, until SRRopeLine::moveScene has
    // finished its glide.
    SwingRopeGameLayer::instance->setTouchEnabled(false);
    // The 25 points are flown in one second whatever the speed; velocity shapes the curve, not the
    // pace. Reaching its end without a catch is a miss.
    run(engine::sequence(engine::splineTo(kFlightTime, std::move(points), 0),
                         engine::call([this] { jumpover(); })));
}

bool SRJumper::leftTheArea() const {
    const engine::Size size = contentSize();
    const float w = engine::director().visibleSize().width;
    const float h = engine::director().visibleSize().height;
    const Vec2 at = position();
    // A full hero size is allowed beyond each edge. On a window 1080 wide the right limit is x =
    // 1620 plus the hero's width.
    return at.x + size.width < 0 || at.x - size.width > kAreaWidths * w || at.y + size.height < 0 ||
           at.y - size.height > h;
}

bool SRJumper::caughtNextRope() const {
    const Vec2 tip = ropeLine()->getNextSwingRope()->getRopeSprite()->worldPosition();
    const Vec2 at = worldPosition();
    const float rise = at.y - tip.y;
    // Both tests must hold: 40 above and 100 aside is a catch at distance 108, while 30 straight
    // below is not.
    return rise >= -kCatchBelow && rise <= kCatchAbove && at.distance(tip) <= kCatchDistance;
}

void SRJumper::catchNextRope() {
    // This comes first because it makes the caught rope the current one, which the calls below and
    // the next hang rely on.
    ropeLine()->moveScene(1);
    jumpend();
    ropeLine()->getCurSwingRope()->gobottomAndStartSwing();
    SwingRopeGameLayer::instance->getScoreNode()->addScore(1, true);
}

void SRJumper::jumpend() {
    stopAllActions();
    jumping_ = false;
    SwingRopeGameLayer::instance->getTrackNode()->startDrawPar();
}

void SRJumper::jumpover() {
    // A miss can come from update or from the end of the spline; stopping both here keeps the
    // other from ending the round again.
    unscheduleUpdate();
    stopAllActions();
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
    SwingRopeGameLayer::instance->gameover();
}
