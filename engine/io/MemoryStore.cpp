/*
 * Chooses between the installed store and a built-in memory store, which keeps its values while
 * another one is installed, and implements removal for the memory store.
 */
#include "engine/io/MemoryStore.h"

namespace engine {

void MemoryStore::remove(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        // Removing an absent key is not reported as a change.
        return;
    }
    values_.erase(found);
    changed(key);
}

namespace {
KeyValueStore*& installed() {
    static KeyValueStore* store = nullptr;
    return store;
}
}  // namespace

KeyValueStore& keyValueStore() {
    static MemoryStore* memory = new MemoryStore;
    return installed() ? *installed() : *memory;
}

void setKeyValueStore(KeyValueStore* store) {
    installed() = store;
}

}  // namespace engine
