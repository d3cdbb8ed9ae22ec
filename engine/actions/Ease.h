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
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
}  // namespace curves

Ease* easeIn(FiniteTimeAction* action, float rate);
Ease* easeOut(FiniteTimeAction* action, float rate);
Ease* easeBackIn(FiniteTimeAction* action);
Ease* easeBackOut(FiniteTimeAction* action);
Ease* easeBounceOut(FiniteTimeAction* action);

}  // namespace engine
