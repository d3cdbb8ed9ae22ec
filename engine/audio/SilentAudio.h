// The audio backend of machines without sound and of tests: it plays nothing, and hands
// out voice handles so that callers behave as they would with a device.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio final : public AudioBackend {
public:
    bool playMusic(const std::string&, bool) override { return false; }
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    int playEffect(const std::string&, bool, float) override { return next_++ & 0xffff; }
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void pauseAll() override {}
    void resumeAll() override {}

private:
    int next_ = 0;
};

}  // namespace engine
