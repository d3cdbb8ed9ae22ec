/*
 * Sizes an item, places it at the top of the outermost track and drives the rest of its life
 * through actions. init must come before startRun, which computes the speed and the spiral from
 * the start radius set there. When the spiral reaches the radius of track 0, its end function
 * calls goend, and the item removes itself.
 */
#include "Classes/scene/OrbitHero/OHItem.h"

#include <cstdlib>
#include <numbers>

#include "Classes/scene/OrbitHero/OHTracks.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float fraction() {
    return float(double(lrand48()) / 2147483648.0);
}

}  // namespace

OHItem* OHItem::createRand() {
    return create((lrand48() & 1) ? Type::Bone : Type::Chicken);
}

bool OHItem::init(Type type) {
    if (!GLSPrite::init(type == Type::Bone ? "de_bone.png" : "de_chicken.png")) {
        return false;
    }
    type_ = type;
    float width = contentSize().width;
    if (width > 0) {
        setScale(kWidth * OHTracks::unit() / width);
    }
    setAnchor(kAnchor);
    startRadius_ = OHTracks::radius(OHTracks::kOutermost);
    setPosition(OHTracks::centre() + engine::Vec2{0, startRadius_});
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    return true;
}

void OHItem::startRun() {
    // Two draws of 0.5 give a lap of 2.8 + 1.4 * 0.5 = 3.5 s, run 1.25 times as fast, so 2.8 s.
    float lapShare = fraction();
    float speedShare = fraction();
    float speed =
        kTurn * startRadius_ / (kSlowestLap + kLapSpread * lapShare) * (1 + kSpeedSpread * speedShare);
    circle_ = OHCircleBy::create(OHTracks::centre(), startRadius_, -1, kTurn, speed, speed, OHTracks::step());
    circle_->setEndFuncAndRadius([this] { goend(); }, OHTracks::radius(0));
    run(engine::repeatForever(circle_));
    setOpacity(0);
    run(engine::fadeIn(kFadeInTime));
}

void OHItem::goend() {
    // The endlessly repeated spiral has to stop first, or it would go on moving the item against
    // moveTo.
    stopAllActions();
    run(engine::sequence(
        engine::spawn(engine::moveTo(kSwallowTime, OHTracks::centre()), engine::scaleTo(kSwallowTime, 0)),
        engine::removeSelf()));
}
