// A key-value store held in memory only: the default store, and the cache of the durable one.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/io/KeyValueStore.h"

namespace engine {

// Holds the values in one ordered map and funnels the typed getters and setters through get() and
// set(). Writes and removals call changed(), through which a derived store learns which keys to
// save; load() fills the map without that call.
class MemoryStore : public KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    bool getBool(std::string_view key, bool fallback = false) const override { return get(key, fallback); }
    int getInt(std::string_view key, int fallback = 0) const override { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const override { return get(key, fallback); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const override {
        return get(key, std::string(fallback));
    }

    void setBool(std::string_view key, bool value) override { set(key, value); }
    void setInt(std::string_view key, int value) override { set(key, value); }
    void setFloat(std::string_view key, float value) override { set(key, value); }
    void setString(std::string_view key, std::string_view value) override { set(key, std::string(value)); }

    bool has(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void remove(std::string_view key) override;
    // Nothing leaves memory, so there is nothing that could fail.
    bool flush() override { return true; }

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

protected:
    /// Called on every change; the durable store records what to write.
    virtual void changed(std::string_view) {}
    // For values that come from the medium: skipping changed() keeps them from being taken for new
    // writes.
    void load(const std::string& key, Value value) { values_[key] = std::move(value); }

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        auto found = values_.find(key);
        if (found == values_.end()) {
            return fallback;
        }
        // The type must match exactly and nothing is converted: an int 3 read through getFloat
        // gives the fallback.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;  // another type reads as the default
    }
    void set(std::string_view key, Value value) {
        // The new value replaces the old one together with its type. It is stored before changed()
        // runs, so an override sees it in values().
        values_[std::string(key)] = std::move(value);
        changed(key);
    }
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
