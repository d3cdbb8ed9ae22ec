#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

bool Ease::init(FiniteTimeAction* action, Curve curve) {
    if (!action) return false;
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
    if (inner_->target()) inner_->stop();
    FiniteTimeAction::stop();
}

void Ease::update(float t) {
    inner_->update(t >= 1 ? 1.0f : curve_(t));
}

namespace curves {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
}  // namespace

float in(float t, float rate) {
    return std::pow(t, rate);
}
float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}
float inOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}
float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}
float exponentialIn(float t) {
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f;
}
float exponentialOut(float t) {
    return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float exponentialInOut(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    t *= 2;
    return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}
float backIn(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}
float backOut(float t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}
float backInOut(float t) {
    const float s = kBack * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}
float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    t = t * 2 - 1;
    float s = period / 4;
    float wave = std::sin((t - s) * 2 * kPi / period);
    return t < 0 ? -0.5f * std::pow(2.0f, 10 * t) * wave : std::pow(2.0f, -10 * t) * wave * 0.5f + 1;
}
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}
float bounceInOut(float t) {
    return t < 0.5f ? bounceIn(t * 2) / 2 : bounceOut(t * 2 - 1) / 2 + 0.5f;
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
Ease* easeInOut(FiniteTimeAction* a, float rate) {
    return ease(a, [rate](float t) { return inOut(t, rate); });
}
Ease* easeSineIn(FiniteTimeAction* a) {
    return ease(a, sineIn);
}
Ease* easeSineOut(FiniteTimeAction* a) {
    return ease(a, sineOut);
}
Ease* easeSineInOut(FiniteTimeAction* a) {
    return ease(a, sineInOut);
}
Ease* easeExponentialIn(FiniteTimeAction* a) {
    return ease(a, exponentialIn);
}
Ease* easeExponentialOut(FiniteTimeAction* a) {
    return ease(a, exponentialOut);
}
Ease* easeExponentialInOut(FiniteTimeAction* a) {
    return ease(a, exponentialInOut);
}
Ease* easeBackIn(FiniteTimeAction* a) {
    return ease(a, backIn);
}
Ease* easeBackOut(FiniteTimeAction* a) {
    return ease(a, backOut);
}
Ease* easeBackInOut(FiniteTimeAction* a) {
    return ease(a, backInOut);
}
Ease* easeElasticIn(FiniteTimeAction* a, float p) {
    return ease(a, [p](float t) { return elasticIn(t, p); });
}
Ease* easeElasticOut(FiniteTimeAction* a, float p) {
    return ease(a, [p](float t) { return elasticOut(t, p); });
}
Ease* easeElasticInOut(FiniteTimeAction* a, float p) {
    return ease(a, [p](float t) { return elasticInOut(t, p); });
}
Ease* easeBounceIn(FiniteTimeAction* a) {
    return ease(a, bounceIn);
}
Ease* easeBounceOut(FiniteTimeAction* a) {
    return ease(a, bounceOut);
}
Ease* easeBounceInOut(FiniteTimeAction* a) {
    return ease(a, bounceInOut);
}

}  // namespace engine
