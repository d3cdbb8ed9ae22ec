/*
 * Wraps actions in the composite classes. The first three builders return finite actions, which
 * can be nested in one another; repeatForever and speed do not, so their results cannot be members
 * of a sequence.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"

namespace engine {

ActionPtr sequence(const std::vector<FiniteTimeAction*>& actions) {
    return create<Sequence>(actions);
}
ActionPtr spawn(const std::vector<FiniteTimeAction*>& actions) {
    return create<Spawn>(actions);
}
ActionPtr repeat(FiniteTimeAction* action, unsigned times) {
    return create<Repeat>(action, times);
}
RepeatForever* repeatForever(FiniteTimeAction* action) {
    return create<RepeatForever>(action);
}
Speed* speed(Action* action, float factor) {
    return create<Speed>(action, factor);
}

}  // namespace engine
