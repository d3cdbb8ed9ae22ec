// The persistent key-value store of player data: typed values under string keys.
// Every write is kept in memory at once; flush() makes the whole set durable, all or
// nothing. A value stored under another type reads as the default.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool has(std::string_view key) const = 0;
    virtual void remove(std::string_view key) = 0;
    /// Makes every write so far durable; false (reported once) if the medium refused it.
    virtual bool flush() = 0;
};

}  // namespace engine

namespace engine {

/// The application's store. Until one is installed this is a store in memory.
KeyValueStore& keyValueStore();
/// Installs the application's store; it must outlive its use. Null restores the memory store.
void setKeyValueStore(KeyValueStore* store);

}  // namespace engine
