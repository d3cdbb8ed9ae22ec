/*
 * Plays effects on the mixer's channels and feeds music to its hook, which runs on the audio
 * thread. The game's thread swaps the tune under musicLock_, and the hook takes the same lock
 * while it reads; volume and the two hold flags are atomics, so setting them needs no lock. Loaded
 * effects stay cached by path until the backend is destroyed. open() must have the mixer running
 * before the object is made, because the constructor allocates channels.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/SilentAudio.h"

namespace engine {

namespace {

constexpr int kVoices = 24;
constexpr int kRate = 44100;

int mixerVolume(float v) {
    // Rounds to the mixer's integer scale, whose maximum is 128: 0.5 becomes 64.
    return std::clamp(int(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "warning: no audio device (%s); playing without sound\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    Mix_Init(MIX_INIT_MP3);
    int rate = kRate, channels = 2;
    Uint16 format = 0;
    // The device may run at another rate than the one asked for; the real values are what the
    // music gets resampled to.
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlAudio> audio(new SdlAudio(rate, std::clamp(channels, 1, 2)));
    // The hook keeps this raw pointer, so the destructor has to unhook before anything it uses
    // goes away.
    Mix_HookMusic(&SdlAudio::mixMusic, audio.get());
    return audio;
}

SdlAudio::SdlAudio(int rate, int channels)
    : rate_(rate), channels_(channels), startedAt_(kVoices, 0), gains_(kVoices, 1) {
    Mix_AllocateChannels(kVoices);
}

SdlAudio::~SdlAudio() {
    Mix_HookMusic(nullptr, nullptr);
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
    std::string error;
    // Opened before the lock is taken, so the audio thread does not wait on file access. A failed
    // open yields null, which still replaces the earlier tune below.
    auto stream = MusicStream::open(path, rate_, channels_, &error);
    if (!stream) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    std::lock_guard lock(musicLock_);
    music_ = std::move(stream);
    loop_ = loop;
    return music_ != nullptr;
}

void SdlAudio::stopMusic() {
    // Declared before the lock and so destroyed after it is released: the decoder closes without
    // holding up the audio thread.
    std::unique_ptr<MusicStream> old;
    std::lock_guard lock(musicLock_);
    old = std::move(music_);
}

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
}

// The mixer has already silenced the buffer; music is written into it, effects mixed after.
void SdlAudio::mixMusic(void* self, uint8_t* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    std::lock_guard lock(audio->musicLock_);
    if (!audio->music_ || audio->paused_ || audio->musicHeld_) {
        return;
    }
    size_t count = size_t(length) / sizeof(int16_t);
    audio->scratch_.resize(count);
    size_t got = audio->music_->read(audio->scratch_.data(), count, audio->loop_);
    float volume = audio->musicVolume_;
    auto* out = reinterpret_cast<int16_t*>(stream);
    // Only `got` samples are written; after the end of a tune the rest of the buffer keeps its
    // silence.
    for (size_t i = 0; i < got; ++i) {
        out[i] = int16_t(float(audio->scratch_[i]) * volume);
    }
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        std::fprintf(stderr, "error: cannot read sound %s (%s)\n", path.c_str(), Mix_GetError());
    }
    // A failed load is stored as null too, so a bad file is read and reported once, and later
    // plays return -1 straight from the cache.
    effects_[path] = chunk;
    return chunk;
}

void SdlAudio::preloadEffect(const std::string& path) {
    effect(path);
}

int SdlAudio::freeVoice() {
    for (int voice = 0; voice < kVoices; ++voice) {
        if (!Mix_Playing(voice) && !Mix_Paused(voice)) {
            return voice;
        }
    }
    // All voices are taken, paused ones included. The smallest start number belongs to the one
    // that began longest ago.
    return int(std::min_element(startedAt_.begin(), startedAt_.end()) - startedAt_.begin());
}

int SdlAudio::playEffect(const std::string& path, bool loop, float gain) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) {
        return -1;
    }
    int voice = freeVoice();
    // Silences a taken voice before its volume changes, so the old sound is not heard at the new
    // level.
    Mix_HaltChannel(voice);
    // Kept per voice so that setEffectsVolume() can recompute the product for sounds already
    // playing: gain 0.5 at effects volume 0.5 gives 32 of 128.
    gains_[voice] = std::clamp(gain, 0.f, 1.f);
    Mix_Volume(voice, mixerVolume(gains_[voice] * effectsVolume_));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        return -1;
    }
    startedAt_[voice] = ++starts_;
    return voice;
}

void SdlAudio::stopEffect(int handle) {
    // The range test also stops -1, the handle of a failed play, which the mixer would take as
    // every channel.
    if (handle >= 0 && handle < kVoices) {
        Mix_HaltChannel(handle);
    }
}

void SdlAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    for (int voice = 0; voice < kVoices; ++voice) {
        Mix_Volume(voice, mixerVolume(gains_[voice] * effectsVolume_));
    }
}

// A held tune is not read, so it goes on from where it stopped.
void SdlAudio::pauseMusic() {
    musicHeld_ = true;
}

void SdlAudio::resumeMusic() {
    musicHeld_ = false;
}

void SdlAudio::pauseAll() {
    // The flag silences the music hook and the call below pauses the effect channels. musicHeld_
    // is left alone, so resumeAll() does not release music held by the game.
    paused_ = true;
    Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    paused_ = false;
    Mix_Resume(-1);
}

}  // namespace engine
