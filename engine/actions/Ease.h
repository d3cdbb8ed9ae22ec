// Eases: wrappers that run an action on a reshaped time. Back eases pass t below 0 and
// above 1, which the wrapped action does not clamp. The end is always exactly t = 1.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class Ease : public FiniteTimeAction {
public:
    using Curve = std::function<float(float)>;
    bool init(FiniteTimeAction* action, Curve curve);
    void start(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* inner() const { return inner_; }

private:
    Ref<FiniteTimeAction> inner_;
    Curve curve_;
};

namespace curves {
float in(float t, float rate);     // t^rate
float out(float t, float rate);    // t^(1/rate)
float inOut(float t, float rate);  // in on the first half, out on the second
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
}  // namespace curves

Ease* easeIn(FiniteTimeAction* action, float rate);
Ease* easeOut(FiniteTimeAction* action, float rate);
Ease* easeInOut(FiniteTimeAction* action, float rate);
Ease* easeSineIn(FiniteTimeAction* action);
Ease* easeSineOut(FiniteTimeAction* action);
Ease* easeSineInOut(FiniteTimeAction* action);
Ease* easeExponentialIn(FiniteTimeAction* action);
Ease* easeExponentialOut(FiniteTimeAction* action);
Ease* easeExponentialInOut(FiniteTimeAction* action);
Ease* easeBackIn(FiniteTimeAction* action);
Ease* easeBackOut(FiniteTimeAction* action);
Ease* easeBackInOut(FiniteTimeAction* action);
Ease* easeElasticIn(FiniteTimeAction* action, float period = 0.3f);
Ease* easeElasticOut(FiniteTimeAction* action, float period = 0.3f);
Ease* easeElasticInOut(FiniteTimeAction* action, float period = 0.3f);
Ease* easeBounceIn(FiniteTimeAction* action);
Ease* easeBounceOut(FiniteTimeAction* action);
Ease* easeBounceInOut(FiniteTimeAction* action);

}  // namespace engine
