// Installs the counting store of the game's tests as the application's store before any
// test asks for it.
#include "tests/game/MemoryStore.h"

MemoryStore& testStore() {
    static MemoryStore store;
    return store;
}

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    engine::setKeyValueStore(&testStore());
    return true;
}();

}  // namespace
