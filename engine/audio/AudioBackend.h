// What makes sound: SDL's mixer with a streaming decoder for music, or a silent twin
// for tests and machines without an audio device. The engine's audio front keeps the
// game-visible state (what music counts as playing, effect ids); a backend only plays.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts a tune from its file (any format the decoder reads), replacing the current one.
    /// False if it cannot be played; the caller still counts the music as playing.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1

    /// Plays an effect on a free voice, taking the oldest voice when none is free.
    /// Returns a voice handle >= 0, or -1 when it cannot be played.
    virtual int playEffect(const std::string& path, bool loop, float gain) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual void preloadEffect(const std::string& path) = 0;

    /// Holds and releases the music alone, where it is in the tune; effects sound on. A tune
    /// started while the music is held waits, silent, for the release.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    /// Holds and releases all sound, for the background. This hold and the music's are apart:
    /// coming back from the background leaves held music silent, and releasing the music in
    /// the background sounds nothing before the game comes back.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace engine
