/*
 * Gives each ball a random picture size once, in init, and a random hop size and side in startRun.
 * From these two draws it works out one parabola and its duration, then chains that hop with a
 * landing call after each repeat and a removal at the end. The picture size and the hop size are
 * independent, so a small ball can make large hops.
 */
#include "Classes/scene/DodgeBall/DBBall.h"

#include <cmath>
#include <cstdlib>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

int DBBall::s_ballNumber = 0;

namespace {

const char* const kPicture = "or_bounceball.png";
constexpr float kSmallestRadius = 50, kRadiusRange = 50;
constexpr float kSmallestFactor = 0.6f, kFactorRange = 0.4f;
constexpr float kHopTime = 1.25f;      // times the root of the size factor
constexpr float kClearOfGround = 700;  // the hop's top stays this far below the top
constexpr float kSquashTime = 0.1f;
constexpr float kSquashWide = 1.2f, kSquashLow = 0.8f;

engine::Size canvas() {
    return engine::director().visibleSize();
}

}  // namespace

DBBall* DBBall::create(int kind) {
    DBBall* ball = engine::create<DBBall>(kind);
    ++s_ballNumber;
    return ball;
}

bool DBBall::init(int) {
    if (!engine::Sprite::init(kPicture)) {
        return false;
    }
    // Gives a height from 100 up to 200; a draw of 0.5 makes it 150. The scale is then whatever
    // brings the picture to that height, skipped for a picture without height to avoid dividing by
    // zero.
    const float height = 2 * (kSmallestRadius + kRadiusRange * glrandom::fraction());
    if (contentSize().height > 0) {
        setScale(height / contentSize().height);
    }
    restScale_ = scale();
    // With the anchor at the bottom centre, y is the point of contact, and a squash flattens the
    // ball towards the ground.
    setAnchor({0.5f, 0});
    tiePhysicsCircle(kTouchableBitmask, kBallTag, contentSize().width / 2, false);
    return true;
}

// On a 1080 by 1920 canvas with a size factor of 1, half is 270 and top is 1220. Point 25 has u =
// 0 and is the peak at (270, 1220); point 50 has u = 1 and lands at (540, 0). The start itself,
// offset zero, is not listed.
std::vector<Vec2> DBBall::hopPoints() const {
    const float half = canvas().width * sizeFactor_ / 4;
    const float top = (canvas().height - kClearOfGround) * sizeFactor_;
    std::vector<Vec2> points;
    for (int i = 1; i <= kHopPoints; ++i) {
        // u runs from -1 to 1 across the hop, so the last point lies on the ground exactly.
        const float u = float(i) / (float(kHopPoints) / 2) - 1;
        const float along = half * (u + 1);
        points.emplace_back(fromLeft_ ? along : -along, top - top * u * u);
    }
    return points;
}

float DBBall::hopDuration() const {
    // Time grows with the root of the height, as under constant gravity, so large and small hops
    // fall alike. A factor of 0.64 gives 1.25 * 0.8 = 1 second.
    return kHopTime * std::sqrt(sizeFactor_);
}

void DBBall::startRun(bool) {
    // The factor and the side must be drawn before the loop, since hopDuration and hopPoints read
    // them.
    sizeFactor_ = kSmallestFactor + kFactorRange * glrandom::fraction();
    fromLeft_ = (lrand48() & 1) == 1;
    const float w = contentSize().width * scale();
    setPosition(fromLeft_ ? -w / 2 - kOffScreen : canvas().width + w / 2 + kOffScreen, kGroundY);
    std::vector<engine::FiniteTimeAction*> hops;
    for (int i = 0; i < kHops; ++i) {
        hops.push_back(engine::splineBy(hopDuration(), hopPoints(), 0));
        hops.push_back(engine::call([this] { land(); }));
    }
    hops.push_back(engine::removeSelf());
    run(engine::sequence(hops));
}

// The squash runs beside the next hop; only a ball on screen is heard, and none once the
// round has stopped.
void DBBall::land() {
    // Both scales are absolute and the squash takes 0.2 seconds, well under the shortest hop of
    // about 0.97, so the ball is back at restScale_ before it lands again.
    run(engine::sequence(engine::scaleTo(kSquashTime, kSquashWide * restScale_, kSquashLow * restScale_),
                         engine::scaleTo(kSquashTime, restScale_)));
    const GameLayerBase* layer = GameLayerBase::instance;
    if (layer && layer->getGamePause()) {
        return;
    }
    const float halfWidth = contentSize().width * restScale_ / 2;
    if (positionX() + halfWidth > 0 && positionX() - halfWidth < canvas().width) {
        MusicManager::getInstance()->playEffect(EffectType::Kick);
    }
}
