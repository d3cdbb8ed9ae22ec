/*
 * Runs an action by writing its state directly: the wrapper keeps the time, bends it through a
 * curve and calls the inner update, never the inner advance. The functions at the end each pair an
 * action with one curve.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {

bool Ease::init(FiniteTimeAction* action, Curve curve) {
    if (!action) {
        return false;
    }
    inner_ = action;
    curve_ = std::move(curve);
    setDuration(action->duration());
    return true;
}

void Ease::start(Node* target) {
    FiniteTimeAction::start(target);
    inner_->start(target);
}

void Ease::stop() {
    if (inner_->target()) {
        inner_->stop();
    }
    FiniteTimeAction::stop();
}

void Ease::update(float t) {
    // The last step passes exactly 1 whatever the curve returns, because a composite inside forces
    // its end only at 1 and a curve may round to just below it.
    inner_->update(t >= 1 ? 1.0f : curve_(t));
}

namespace curves {
namespace {
constexpr float kBack = 1.70158f;
}  // namespace

float in(float t, float rate) {
    return std::pow(t, rate);
}
float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}
// Dips below 0 first: at t = 0.5 it gives 0.25 * (1.351 - 1.702), about -0.088.
float backIn(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}
float backOut(float t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}
// Four parabolas that meet at 1, with low points of 0, 0.75, 0.9375 and 0.984375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace curves

namespace {
Ease* ease(FiniteTimeAction* action, Ease::Curve curve) {
    return create<Ease>(action, std::move(curve));
}
}  // namespace

using namespace curves;
Ease* easeIn(FiniteTimeAction* a, float rate) {
    return ease(a, [rate](float t) { return in(t, rate); });
}
Ease* easeOut(FiniteTimeAction* a, float rate) {
    return ease(a, [rate](float t) { return out(t, rate); });
}
Ease* easeBackIn(FiniteTimeAction* a) {
    return ease(a, backIn);
}
Ease* easeBackOut(FiniteTimeAction* a) {
    return ease(a, backOut);
}
Ease* easeBounceOut(FiniteTimeAction* a) {
    return ease(a, bounceOut);
}

}  // namespace engine
