// Stands in for the application's store and language query while the game's tests run
// without the engine's application layer.
#include "tests/game/TestEnvironment.h"

#include "tests/game/MemoryStore.h"

Language testLanguage = Language::English;

Language deviceLanguage() {
    return testLanguage;
}

MemoryStore& testStore() {
    static MemoryStore store;
    return store;
}

namespace engine {

KeyValueStore& keyValueStore() {
    return testStore();
}

void setKeyValueStore(KeyValueStore*) {}

}  // namespace engine
