/*
 * Holds the one store that all callers share, built at the first call and kept until the program
 * ends.
 */
#include "tests/game/MemoryStore.h"

MemoryStore& testStore() {
    static MemoryStore store;
    return store;
}
