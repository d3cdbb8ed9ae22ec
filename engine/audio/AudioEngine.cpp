/*
 * Records the music name, the playing flag and the volumes, and forwards each request to the
 * backend if one is set. The state is written before the backend is called and does not depend on
 * its answer, so the getters work without a device. File names are resolved to full paths on the
 * way to the backend, while music() keeps the name as the caller gave it.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/FileUtils.h"

namespace engine {

AudioEngine& AudioEngine::instance() {
    // Never deleted, so it can still be used by destructors that run at program exit.
    static AudioEngine* engine = new AudioEngine;
    return *engine;
}

std::string AudioEngine::path(const std::string& file) const {
    std::string full = files().fullPath(file);
    // A name that does not resolve is passed on as it is, leaving the backend to try it.
    return full.empty() ? file : full;
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    music_ = file;
    musicPlaying_ = true;  // whether or not the backend manages to
    if (backend_) {
        backend_->playMusic(path(file), loop);
    }
}

void AudioEngine::stopMusic() {
    musicPlaying_ = false;
    if (backend_) {
        backend_->stopMusic();
    }
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (backend_) {
        backend_->setMusicVolume(volume);
    }
}

int AudioEngine::playEffect(const std::string& file, bool loop, float gain) {
    // -1 is also the backend's answer for an effect it cannot play, so callers have one failure
    // value to test.
    return backend_ ? backend_->playEffect(path(file), loop, gain) : -1;
}

void AudioEngine::stopEffect(int handle) {
    if (backend_) {
        backend_->stopEffect(handle);
    }
}

void AudioEngine::stopAllEffects() {
    if (backend_) {
        backend_->stopAllEffects();
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (backend_) {
        backend_->setEffectsVolume(volume);
    }
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (backend_) {
        backend_->preloadEffect(path(file));
    }
}

void AudioEngine::pauseMusic() {
    if (backend_) {
        backend_->pauseMusic();
    }
}

void AudioEngine::resumeMusic() {
    if (backend_) {
        backend_->resumeMusic();
    }
}

void AudioEngine::pauseAll() {
    if (backend_) {
        backend_->pauseAll();
    }
}

void AudioEngine::resumeAll() {
    if (backend_) {
        backend_->resumeAll();
    }
}

}  // namespace engine
