// The composite actions: sequence, spawn, repeat, endless repeat and the speed wrapper.
// They run the members they were given, each started once per turn from the node's state
// at that moment, and carry left-over time into the next member and the next turn.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;  // forward only, for eases
    const std::vector<Ref<FiniteTimeAction>>& members() const { return members_; }

private:
    std::vector<Ref<FiniteTimeAction>> members_;
    size_t current_ = 0;
};

class Spawn : public FiniteTimeAction {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> members_;
    std::vector<bool> finished_;
    float time_ = 0;
};

class Repeat : public FiniteTimeAction {
public:
    bool init(FiniteTimeAction* action, unsigned times);
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;
    FiniteTimeAction* inner() const { return inner_; }

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 1, done_ = 0;
    float time_ = 0;
};

class RepeatForever : public Action {
public:
    bool init(FiniteTimeAction* action);
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    FiniteTimeAction* inner() const { return inner_; }

private:
    Ref<FiniteTimeAction> inner_;
};

class Speed : public Action {
public:
    bool init(Action* action, float factor);
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    float factor() const { return factor_; }
    void setFactor(float factor) { factor_ = factor; }
    Action* inner() const { return inner_; }

private:
    Ref<Action> inner_;
    float factor_ = 1;
};

}  // namespace engine
