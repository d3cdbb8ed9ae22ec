// Actions: timed changes of a node. An action is bound to its target when run, takes its
// start state at once and advances with the frames. Finite actions report unused time so
// that sequences and repeats carry it into the next member. Composites run the very objects
// they were given, never copies.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

constexpr int kNoTag = -1;
constexpr float kTimeEpsilon = 1e-4f;  // a duration counts as reached within this

class Action : public Object {
public:
    bool init() { return true; }

    /// Binds the target and takes the start state. A composite starts its first member.
    virtual void start(Node* target);
    /// Unbinds; a stopped action does nothing more but stays readable and can run again.
    virtual void stop();
    /// Advances by dt. Returns the time left over once finished, or a negative number.
    virtual float advance(float dt) = 0;

    bool isDone() const { return done_; }
    bool isRunning() const { return target_ != nullptr && !done_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    void finish() { done_ = true; }
    Node* target_ = nullptr;
    unsigned turn_ = 0;  // changes on every start and stop, so composites see one from inside

private:
    int tag_ = kNoTag;
    bool done_ = false;
};

/// An action of known duration whose state is a function of its normalised time t.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void start(Node* target) override;
    float advance(float dt) override;
    /// Writes the state at t: 0 at the start, exactly 1 once at the end. Back eases pass
    /// t outside [0, 1].
    virtual void update(float t) = 0;
    float elapsed() const { return elapsed_; }

protected:
    void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }

private:
    float duration_ = 0;
    float elapsed_ = 0;
};

/// An action of no duration: its update(1) runs once, at its first step.
class InstantAction : public FiniteTimeAction {
public:
    bool init() { return true; }
};

/// The base of interval actions, games' own too: derive, call initDuration, override
/// start (calling the base first) and update(t).
class IntervalAction : public FiniteTimeAction {
public:
    bool initDuration(float duration) {
        setDuration(duration);
        return true;
    }
};

}  // namespace engine
