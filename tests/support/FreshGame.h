// A test of the game's own parts that runs no harness starts where a new process does: no
// singleton of the game made yet, the director in English and a store of the test's own.
#pragma once

#include <gtest/gtest.h>

#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"
#include "engine/io/MemoryStore.h"

namespace harness {

class FreshGame : public testing::Test {
protected:
    /// With `store` as the game's store, or else an empty one.
    explicit FreshGame(engine::KeyValueStore* store = nullptr) {
        singleton::dropAll();
        engine::director().setLanguage(engine::Language::English);
        engine::setKeyValueStore(store ? store : &store_);
    }
    ~FreshGame() override {
        singleton::dropAll();
        engine::setKeyValueStore(nullptr);
    }

private:
    engine::MemoryStore store_;
};

}  // namespace harness
