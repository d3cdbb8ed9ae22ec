/*
 * Keeps a list of action and node pairs and advances the live ones on each tick. Stopping only
 * marks an entry dead, and tick erases the dead ones at its end, so an action may add or stop
 * others from inside its own step without shifting the list. A dead entry may have lost its
 * action, so dead is checked before the action is used.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(Action* action, Node* target) {
    // The entry goes in before start, so code that start runs can already find or remove the
    // action.
    entries_.push_back(Entry{action, target, frame_});
    action->start(target);
}

void ActionManager::stopEntry(Entry& entry) {
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    // An action that was run again on another node is bound there now, and ending this older entry
    // must not stop it.
    if (entry.action->target() == entry.target) {
        entry.action->stop();
    }
}

void ActionManager::remove(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].action == action && !entries_[i].dead) {
            stopEntry(entries_[i]);
        }
    }
}

void ActionManager::removeAll(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target) {
            stopEntry(entries_[i]);
        }
    }
}

void ActionManager::removeByTag(Node* target, int tag, bool all) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.dead || entry.target != target || entry.action->tag() != tag) {
            continue;
        }
        stopEntry(entry);
        if (!all) {
            return;
        }
    }
}

Action* ActionManager::find(const Node* target, int tag) const {
    for (const Entry& entry : entries_) {
        if (!entry.dead && entry.target == target && entry.action->tag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

int ActionManager::count(const Node* target) const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return !e.dead && e.target == target; }));
}

// The entries stay until the tick sweeps them, so this is safe from inside a tick too.
bool ActionManager::dropStopped() {
    bool dropped = false;
    for (Entry& entry : entries_) {
        if (entry.dead && entry.action) {
            entry.action = nullptr;
            dropped = true;
        }
    }
    return dropped;
}

void ActionManager::tick(float dt, uint64_t frame) {
    frame_ = frame;
    size_t end = entries_.size();  // what starts now first advances next frame
    // Goes by index, since an action that adds another may make the vector reallocate.
    for (size_t i = 0; i < end; ++i) {
        if (entries_[i].dead || entries_[i].born >= frame || !entries_[i].target->isRunning()) {
            continue;
        }
        // Keeps the action alive through its own step, even if dropStopped clears the entry
        // meanwhile.
        Ref<Action> action = entries_[i].action;
        action->advance(dt);
        // Stopped from inside, its entry is already dead; finished, it stops here.
        if (!entries_[i].dead && action->isDone()) {
            stopEntry(entries_[i]);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
