// The game's singletons: each is made on its first use and lives for the whole run. Every one
// made is listed, so that a host running the game more than once in a process (the tests, the
// tools) can drop them all and have the next use make each afresh, as a new process would.
#pragma once

#include <utility>

namespace singleton {

/// Lists a singleton just made, with the function that deletes it and empties its slot.
void listMade(void (*drop)());
/// Deletes every singleton made so far, the newest first. The game itself never calls it.
void dropAll();

template <class T>
struct Slot {
    static inline T* instance = nullptr;
};

/// The instance of T, made by `make` (which can reach a private constructor) on first use.
template <class T, class Make>
T* firstUse(Make make) {
    T*& slot = Slot<T>::instance;
    if (!slot) {
        slot = make();
        listMade([] { delete std::exchange(Slot<T>::instance, nullptr); });
    }
    return slot;
}

}  // namespace singleton
