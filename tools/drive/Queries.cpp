// drive's queries: each prints one line of JSON.
#include <malloc.h>

#include <cstddef>
#include <variant>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/io/MemoryStore.h"
#include "engine/scene/Scene.h"
#include "tests/support/Shown.h"
#include "tools/drive/Driver.h"

namespace drive {

namespace {

int countNodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->children()) {
        count += countNodes(child);
    }
    return count;
}

/// A node, its physics body and those of what hangs from it.
int countObjects(const engine::Node* node) {
    int count = node->physicsBody() ? 2 : 1;
    for (const engine::Node* child : node->children()) {
        count += countObjects(child);
    }
    return count;
}

/// The objects that the sprite pool keeps for good: its sprites, what hangs from them and
/// their bodies.
int pooledObjects() {
    int count = 0;
    for (int kind : CacheSpriteManager::getInstance()->kinds()) {
        for (auto& [type, sprites] : CacheSpriteManager::getInstance()->getCacheSpritesWithKind(kind)) {
            for (const auto& sprite : sprites) {
                count += countObjects(sprite.get());
            }
        }
    }
    return count;
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count: its allocator leaves the C library's figures empty.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// Bytes of the heap in use: the sanitizer's count under it, else the C library's.
long long heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
#endif
}

/// The running game's score, else the last round's.
int currentScore() {
    if (engine::Scene* scene = engine::director().runningScene()) {
        for (engine::Node* child : scene->children()) {
            auto* game = dynamic_cast<GameLayerBase*>(child);
            if (game && game->getScoreNode()) {
                return game->getScoreNode()->getCurrentScore();
            }
        }
    }
    GlobalData* data = GlobalData::getInstance();
    return data->getGameScore(data->getGameType());
}

/// Whether any of it lies on the canvas: a culled piece does not show.
bool onCanvas(const harness::Shown& shown) {
    engine::Size canvas = engine::director().visibleSize();
    return shown.x + shown.w / 2 > 0 && shown.x - shown.w / 2 < canvas.width && shown.y + shown.h / 2 > 0 &&
           shown.y - shown.h / 2 < canvas.height;
}

}  // namespace

bool Driver::state(const Words&) {
    auto& director = engine::director();
    engine::Scene* scene = director.runningScene();
    print({{"frame", director.frame()},
           {"scene", static_cast<int>(SceneManager::getInstance()->getSceneType())},
           {"game", toInt(GlobalData::getInstance()->getGameType())},
           {"score", currentScore()},
           {"timeScale", director.timeScale()},
           {"width", director.visibleSize().width},
           {"nodes", scene ? countNodes(scene) : 0},
           {"objects", engine::Object::liveCount()},
           {"pooled", pooledObjects()},
           {"listeners", director.events().listenerCount()},
           {"observers", engine::NotificationCenter::instance().count()},
           {"heap", heapBytes()},
           {"errors", engine::errorCount()}});
    return true;
}

bool Driver::tree(const Words&) {
    nlohmann::json list = nlohmann::json::array();
    for (const harness::Shown& shown : harness::listShown()) {
        if (!onCanvas(shown)) {
            continue;
        }
        nlohmann::json item;
        if (shown.picture.empty()) {
            item["text"] = shown.text;
        } else {
            item["picture"] = shown.picture;
        }
        item.update({{"x", shown.x}, {"y", shown.y}, {"w", shown.w}, {"h", shown.h}});
        list.push_back(std::move(item));
    }
    print(list);
    return true;
}

bool Driver::log(const Words&) {
    print(journal_.take());
    return true;
}

bool Driver::store(const Words&) {
    auto* memory = dynamic_cast<engine::MemoryStore*>(&engine::keyValueStore());
    nlohmann::json values = nlohmann::json::object();
    if (memory) {
        for (const auto& entry : memory->values()) {
            const std::string& key = entry.first;
            std::visit([&values, &key](const auto& v) { values[key] = v; }, entry.second);
        }
    }
    print(values);
    return true;
}

}  // namespace drive
