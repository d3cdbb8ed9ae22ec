// Sound through SDL's mixer: effects on mixer channels, music from a MusicStream that the
// mixer's hook pulls on the audio thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/sdl/MusicStream.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio final : public AudioBackend {
public:
    /// The device's backend, or a silent one after one warning line when there is no device.
    static std::unique_ptr<AudioBackend> open();
    ~SdlAudio() override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    int playEffect(const std::string& path, bool loop, float gain) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;

    void pauseMusic() override;
    void resumeMusic() override;
    void pauseAll() override;
    void resumeAll() override;

private:
    SdlAudio(int rate, int channels);
    static void mixMusic(void* self, uint8_t* stream, int length);
    Mix_Chunk* effect(const std::string& path);
    int freeVoice();

    int rate_, channels_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::vector<uint64_t> startedAt_;  // per voice, to find the oldest
    std::vector<float> gains_;
    uint64_t starts_ = 0;
    float effectsVolume_ = 1;

    std::mutex musicLock_;  // guards music_ and loop_ against the audio thread
    std::unique_ptr<MusicStream> music_;
    bool loop_ = false;
    std::atomic<float> musicVolume_{1};
    std::atomic<bool> paused_{false};     // all sound, for the background
    std::atomic<bool> musicHeld_{false};  // the music alone, for the game
    std::vector<int16_t> scratch_;
};

}  // namespace engine
