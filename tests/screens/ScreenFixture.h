// A running scene with the built resources on the search paths and a store that keeps, like
// the real one, only what was flushed: what a killed process would find at the next launch.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/io/MemoryStore.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

class DurableStore : public engine::MemoryStore {
public:
    bool flush() override {
        durable = values();
        history.push_back(durable);
        return true;
    }
    /// A value as the next launch would read it.
    int durableInt(const std::string& key, int fallback = 0) const {
        auto found = durable.find(key);
        return found == durable.end() ? fallback : std::get<int>(found->second);
    }
    bool durableBool(const std::string& key, bool fallback = false) const {
        auto found = durable.find(key);
        return found == durable.end() ? fallback : std::get<bool>(found->second);
    }

    /// A new launch that finds `snapshot`, a copy of what was durable at some moment.
    void relaunchWith(const std::map<std::string, Value, std::less<>>& snapshot) {
        std::vector<std::string> keys;
        for (const auto& entry : values()) {
            keys.push_back(entry.first);
        }
        for (const std::string& key : keys) {
            remove(key);
        }
        for (const auto& [key, value] : snapshot) {
            load(key, value);
        }
        durable = snapshot;
    }

    std::map<std::string, Value, std::less<>> durable;
    std::vector<std::map<std::string, Value, std::less<>>> history;  // what each flush made durable
};

/// A window `width` pixels wide and 1920 high: the canvas is then `width` units wide.
inline harness::Options wideOptions(int width, engine::Language language = engine::Language::English) {
    harness::Options options;
    options.width = width;
    options.height = 1920;
    options.language = language;
    return options;
}

class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(harness::Options options = wideOptions(1080)) : game(options) {
        engine::setKeyValueStore(&store);
        setResourcePaths(options.language == engine::Language::Chinese);
        scene = engine::Scene::create();
        keepScene = scene;
        game.run(scene);
        game.frames(1);
    }
    ~ScreenTest() override { engine::setKeyValueStore(nullptr); }

    static void setResourcePaths(bool chinese) {
        std::string root = std::string(TW_BINARY_DIR) + "/res/";
        engine::files().setSearchPaths({root + "res", root + "fonts", root + "res/plist", root + "res/sound",
                                        root + "res/music", root + "res/other",
                                        root + (chinese ? "res/other/cn" : "res/other/en")});
    }

    /// The twelve atlases of the language, as the loading screen loads them.
    static void loadAtlases(bool chinese) {
        const int atlases[] = {1, 2, 3, 4, 5, 6, chinese ? 7 : 8, 9, 10, 11, 12};
        for (int atlas : atlases) {
            engine::SpriteFrameCache::instance().loadAtlas(std::to_string(atlas) + ".plist");
        }
    }

    template <class T>
    T* add(T* layer) {
        scene->addChild(layer);
        return layer;
    }

    DurableStore store;
    harness::Harness game;
    engine::Scene* scene = nullptr;
    engine::Ref<engine::Scene> keepScene;  // a screen's switch must not free the test's scene
};

/// Every node of type T under `root`, in tree order.
template <class T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (engine::Node* child : root->children()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        }
        collect(child, found);
    }
}

template <class T>
std::vector<T*> allOf(engine::Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}
