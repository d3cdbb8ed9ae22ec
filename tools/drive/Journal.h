// What happened while drive ran, for its `log` command: effects and music played, host
// methods called and error lines, each with the frame it happened in.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/host/Host.h"

namespace drive {

class Journal {
public:
    void add(std::string kind, std::string name, nlohmann::json args = nlohmann::json::array());
    /// Everything since the last call.
    nlohmann::json take();

private:
    nlohmann::json entries_ = nlohmann::json::array();
};

/// A silent backend that notes every tune and effect it is asked to play.
class JournalAudio : public engine::AudioBackend {
public:
    explicit JournalAudio(Journal& journal) : journal_(journal) {}
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    int playEffect(const std::string& path, bool loop, float gain) override;
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void pauseAll() override {}
    void resumeAll() override {}

private:
    Journal& journal_;
    int nextEffect_ = 0;
};

/// A host that has every method: it notes each call and answers boolean calls with false.
class JournalHost : public engine::Host {
public:
    explicit JournalHost(Journal& journal) : journal_(journal) {}
    bool callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                  std::span<const engine::HostArg> args) override;
    std::optional<bool> callBool(std::string_view cls, std::string_view method, std::string_view signature,
                                 std::span<const engine::HostArg> args) override;

private:
    Journal& journal_;
};

/// The file name of a path: what the log names a sound by.
std::string fileName(const std::string& path);

}  // namespace drive
