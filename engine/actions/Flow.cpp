/*
 * Drives member actions from one target. start binds the members, advance hands them the frame
 * time and stop unbinds those still bound. A member's advance returns a negative number while it
 * runs and its unused time once it ends, which decides whether to wait or go on. Member code may
 * stop or restart the composite that is running it, so each advance compares turn_ with the value
 * it had on entry and leaves at once when it differs. Inside an ease, update turns the normalised
 * time into a step for advance.
 */
#include "engine/actions/Flow.h"

#include <algorithm>

namespace engine {
namespace {

float totalDuration(const std::vector<Ref<FiniteTimeAction>>& members) {
    float total = 0;
    for (const auto& member : members) {
        total += member->duration();
    }
    return total;
}

std::vector<Ref<FiniteTimeAction>> hold(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Ref<FiniteTimeAction>> held;
    for (FiniteTimeAction* action : actions) {
        // Nulls are dropped here, so the code below can use each member unchecked.
        if (action) {
            held.emplace_back(action);
        }
    }
    return held;
}

}  // namespace

// Sequence ------------------------------------------------------------------------------

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    members_ = hold(actions);
    setDuration(totalDuration(members_));
    return true;
}

// Only the first member starts now; a later one starts when its turn comes, so it takes its start
// state from where the one before left the node.
void Sequence::start(Node* target) {
    FiniteTimeAction::start(target);
    current_ = 0;
    if (!members_.empty()) {
        members_[0]->start(target);
    }
}

void Sequence::stop() {
    if (current_ < members_.size() && members_[current_]->target()) {
        members_[current_]->stop();
    }
    FiniteTimeAction::stop();
}

float Sequence::advance(float dt) {
    if (isDone() || !target_) {
        return -1;
    }
    Node* target = target_;
    unsigned turn = turn_;
    // With members of 0.2 and 0.3 s, a first step of 0.25 ends the first with 0.05 left, and the
    // second starts and advances by that 0.05 in the same frame. An empty sequence skips the loop
    // and hands back all of dt.
    while (current_ < members_.size()) {
        // Holds the member while its own code runs.
        Ref<FiniteTimeAction> member = members_[current_];
        float left = member->advance(dt);
        if (turn_ != turn) {
            return -1;  // stopped, or run anew, from inside
        }
        if (left < 0) {
            return -1;
        }
        // A finished member stays bound until stopped, and stop() above reaches only the current
        // one, so it is unbound before the index moves on.
        member->stop();
        if (++current_ < members_.size()) {
            members_[current_]->start(target);
            if (turn_ != turn) {
                return -1;
            }
        }
        dt = left;
    }
    finish();
    return dt;
}

void Sequence::update(float t) {
    float goal = t * duration();
    float done = 0;
    for (size_t i = 0; i < current_ && i < members_.size(); ++i) {
        done += members_[i]->duration();
    }
    if (current_ < members_.size()) {
        done += members_[current_]->elapsed();
    }
    // A goal behind the time already run is ignored, so a curve that turns back makes the sequence
    // wait. At 1 it advances even by 0, so that members of no duration at the end still run.
    if (goal > done || t >= 1) {
        advance(std::max(0.0f, goal - done));
    }
}

// Spawn ---------------------------------------------------------------------------------

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    members_ = hold(actions);
    float longest = 0;
    for (const auto& member : members_) {
        longest = std::max(longest, member->duration());
    }
    setDuration(longest);
    return true;
}

void Spawn::start(Node* target) {
    FiniteTimeAction::start(target);
    time_ = 0;
    finished_.assign(members_.size(), false);
    unsigned turn = turn_;
    for (auto& member : members_) {
        member->start(target);
        if (turn_ != turn) {
            return;
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < members_.size(); ++i) {
        // finished_ is empty until the first start, so a stop before that touches no member.
        if (!finished_.empty() && !finished_[i] && members_[i]->target()) {
            members_[i]->stop();
        }
    }
    FiniteTimeAction::stop();
}

float Spawn::advance(float dt) {
    if (isDone() || !target_) {
        return -1;
    }
    unsigned turn = turn_;
    time_ += dt;
    bool all = true;
    for (size_t i = 0; i < members_.size(); ++i) {
        // Skipping an ended member leaves all as it is, so the spawn ends in the step in which its
        // last running member does.
        if (finished_[i]) {
            continue;
        }
        Ref<FiniteTimeAction> member = members_[i];
        bool ended = member->advance(dt) >= 0;
        if (turn_ != turn) {
            return -1;
        }
        if (ended) {
            finished_[i] = true;
            member->stop();
        }
        all = all && ended;
    }
    if (!all) {
        return -1;
    }
    finish();
    // Measured against the longest member: with 0.2 and 0.5 s, reaching 0.55 leaves 0.05. The
    // clamp covers an end reached slightly early, within kTimeEpsilon.
    return std::max(0.0f, time_ - duration());
}

void Spawn::update(float t) {
    float goal = t * duration();
    if (goal > time_ || t >= 1) {
        advance(std::max(0.0f, goal - time_));
    }
}

// Repeat --------------------------------------------------------------------------------

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return false;
    }
    inner_ = action;
    // A count of 0 still runs the action once.
    times_ = std::max(1u, times);
    setDuration(action->duration() * float(times_));
    return true;
}

void Repeat::start(Node* target) {
    FiniteTimeAction::start(target);
    // This counts finished turns; the flag of the same name in Action is private and separate, and
    // finish() sets that one.
    done_ = 0;
    time_ = 0;
    inner_->start(target);
}

void Repeat::stop() {
    if (inner_->target()) {
        inner_->stop();
    }
    FiniteTimeAction::stop();
}

float Repeat::advance(float dt) {
    if (isDone() || !target_) {
        return -1;
    }
    Node* target = target_;
    unsigned turn = turn_;
    time_ += dt;
    // With a 0.2 s action and 3 times, a first step of 0.5 completes two turns, leaving 0.3 and
    // then 0.1, and the third turn waits at 0.1. Each turn starts from the node's state at that
    // moment, so relative changes add up.
    while (true) {
        float left = inner_->advance(dt);
        if (turn_ != turn || left < 0) {
            return -1;
        }
        inner_->stop();
        if (++done_ >= times_) {
            break;
        }
        inner_->start(target);
        if (turn_ != turn) {
            return -1;
        }
        dt = left;
    }
    finish();
    return dt;
}

void Repeat::update(float t) {
    float goal = t * duration();
    if (goal > time_ || t >= 1) {
        advance(std::max(0.0f, goal - time_));
    }
}

// RepeatForever -------------------------------------------------------------------------

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void RepeatForever::stop() {
    if (inner_->target()) {
        inner_->stop();
    }
    Action::stop();
}

// Never finishes: each path returns a negative number, so whatever runs it keeps it until it is
// stopped.
float RepeatForever::advance(float dt) {
    if (!target_) {
        return -1;
    }
    Node* target = target_;
    unsigned turn = turn_;
    // Turns of no duration run once a frame; others as often as the time allows.
    for (int round = 0; round < 1000; ++round) {
        float left = inner_->advance(dt);
        if (turn_ != turn || left < 0) {
            return -1;
        }
        inner_->stop();
        inner_->start(target);
        // The next turn has already started here, so a turn of no duration waits for the next
        // frame instead of spinning.
        if (turn_ != turn || inner_->duration() <= kTimeEpsilon || left <= 0) {
            return -1;
        }
        dt = left;
    }
    return -1;
}

// Speed ---------------------------------------------------------------------------------

bool Speed::init(Action* action, float factor) {
    if (!action) {
        return false;
    }
    inner_ = action;
    factor_ = factor;
    return true;
}

void Speed::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void Speed::stop() {
    if (inner_->target()) {
        inner_->stop();
    }
    Action::stop();
}

float Speed::advance(float dt) {
    if (isDone() || !target_) {
        return -1;
    }
    unsigned turn = turn_;
    // The factor is read at each step, so a change takes effect at the next one. At 0 an inner
    // action that takes time stands still.
    float left = inner_->advance(dt * factor_);
    if (turn_ != turn || left < 0) {
        return -1;
    }
    inner_->stop();
    finish();
    // Turns the inner left-over back into outer time: at factor 2, 0.1 left inside is 0.05
    // outside. The test keeps a factor of 0 out of the division.
    return factor_ > 0 ? left / factor_ : 0;
}

}  // namespace engine
