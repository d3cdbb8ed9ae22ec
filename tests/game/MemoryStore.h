// A key-value store in memory for the game's tests, counting its flushes.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/io/KeyValueStore.h"
#include "tests/support/FreshGame.h"

// Keeps each value in a map under the type it was written with. Nothing goes to disk: flush only
// counts, so tests can tell whether the code under test asked for a write.
class MemoryStore : public engine::KeyValueStore {
public:
    bool getBool(std::string_view key, bool fallback) const override { return get(key, fallback); }
    int getInt(std::string_view key, int fallback) const override { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback) const override { return get(key, fallback); }
    std::string getString(std::string_view key, std::string_view fallback) const override {
        // The fallback is copied into a std::string because get needs one of the types the variant
        // holds.
        return get(key, std::string(fallback));
    }

    // Writing to an existing key replaces both the value and its type.
    void setBool(std::string_view key, bool value) override { values_[std::string(key)] = value; }
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void setString(std::string_view key, std::string_view value) override {
        // Copies the text, so the caller's view need not outlive the call.
        values_[std::string(key)] = std::string(value);
    }

    bool has(std::string_view key) const override { return values_.contains(std::string(key)); }
    void remove(std::string_view key) override { values_.erase(std::string(key)); }
    bool flush() override {
        ++flushes;
        return true;
    }
    // Resets the counter as well as the values, so counts from one test do not reach the next.
    void clear() {
        values_.clear();
        flushes = 0;
    }

    int flushes = 0;

private:
    using Value = std::variant<bool, int, float, std::string>;

    // T must be exactly one of the variant's types. No conversion takes place: after setInt("k",
    // 5), getBool("k", false) finds the key, gets null from get_if and returns the fallback,
    // false.
    template <typename T>
    T get(std::string_view key, T fallback) const {
        auto found = values_.find(std::string(key));
        if (found == values_.end()) return fallback;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    std::map<std::string, Value> values_;
};

/// The store of the game's data tests, emptied for each test.
MemoryStore& testStore();

/// A test of the game's data: no singleton made yet and an empty counting store.
class StoreTest : public harness::FreshGame {
protected:
    // The store outlives each test, so it is emptied here, before the test body can plant its own
    // values.
    StoreTest() : FreshGame(&testStore()) { testStore().clear(); }
};
