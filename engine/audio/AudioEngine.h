// The game's sound front over an audio backend. It keeps what the game can see: music
// counts as playing from the call until it is stopped, also without a device or a readable
// file, and while it is held; effects may sound several at once; the music can be held alone,
// and in the background all sound is held.
#pragma once

#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine& instance();
    /// The backend to play through (not owned); null plays nothing.
    void setBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return musicPlaying_; }
    const std::string& music() const { return music_; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    int playEffect(const std::string& file, bool loop = false, float gain = 1);
    void stopEffect(int handle);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& file);

    /// The music alone is held (it still counts as playing); effects go on.
    void pauseMusic();
    void resumeMusic();
    void pauseAll();
    void resumeAll();

private:
    std::string path(const std::string& file) const;
    AudioBackend* backend_ = nullptr;
    std::string music_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
