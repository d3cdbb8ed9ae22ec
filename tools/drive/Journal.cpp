/*
 * Records what the game asks of its audio and host as JSON entries stamped with the director's
 * frame. The audio and host classes carry nothing out: they add an entry to the shared journal and
 * give a fixed or counted answer. Entries pile up in order until they are taken.
 */
#include "tools/drive/Journal.h"

#include "engine/core/Director.h"

namespace drive {

void Journal::add(std::string kind, std::string name, nlohmann::json args) {
    entries_.push_back({{"frame", engine::director().frame()},
                        {"kind", std::move(kind)},
                        {"name", std::move(name)},
                        {"args", std::move(args)}});
}

nlohmann::json Journal::take() {
    nlohmann::json taken = std::move(entries_);
    // Moving leaves a null value behind; without a new array, taking twice in a row would give
    // null instead of an empty list.
    entries_ = nlohmann::json::array();
    return taken;
}

bool JournalAudio::playMusic(const std::string& path, bool /*loop*/) {
    journal_.add("music", fileName(path));
    return true;
}

int JournalAudio::playEffect(const std::string& path, bool /*loop*/, float /*gain*/) {
    journal_.add("effect", fileName(path));
    // Each effect gets its own number, even when the same file plays again.
    return nextEffect_++;
}

namespace {

nlohmann::json toJson(std::span<const engine::HostArg> args) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::HostArg& arg : args) {
        // Each value is added as the type it holds, so a number does not turn into text.
        std::visit([&list](const auto& value) { list.push_back(value); }, arg);
    }
    return list;
}

}  // namespace

bool JournalHost::callVoid(std::string_view, std::string_view method, std::string_view,
                           std::span<const engine::HostArg> args) {
    journal_.add("host", std::string(method), toJson(args));
    return true;
}

std::optional<bool> JournalHost::callBool(std::string_view, std::string_view method, std::string_view,
                                          std::span<const engine::HostArg> args) {
    journal_.add("host", std::string(method), toJson(args));
    // An answer of false, not the absence of one.
    return false;
}

std::string fileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "a/b.mp3" gives "b.mp3".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace drive
