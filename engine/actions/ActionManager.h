// The running actions of every node, in the order in which they were started.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(Node* target, int tag, bool all);
    Action* find(const Node* target, int tag) const;
    int count(const Node* target) const;
    /// Lets go of the stopped actions now rather than at the next tick, so that nothing they
    /// hold outlives a reset; true when there were any.
    bool dropStopped();

    void tick(float dt, uint64_t frame);
    void setFrame(uint64_t frame) { frame_ = frame; }

private:
    struct Entry {
        Ref<Action> action;
        Node* target;
        uint64_t born;
        bool dead = false;
    };
    void stopEntry(Entry& entry);
    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
    int depth_ = 0;
};

}  // namespace engine
