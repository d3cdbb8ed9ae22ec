// An audio backend for the game's tests that remembers what was asked of it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

// Plays nothing: each call becomes a list entry, a set member or a counter, which the tests read
// directly. Nothing resets these, so they cover the object's whole life.
class AudioRecorder : public engine::AudioBackend {
public:
    bool playMusic(const std::string& path, bool) override {
        music.push_back(path);
        return true;
    }
    void stopMusic() override { ++musicStops; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    // Handles count up from 1, so handle n belongs to effects[n - 1]. A looping path is listed in
    // both effects and loops.
    int playEffect(const std::string& path, bool loop, float) override {
        effects.push_back(path);
        if (loop) {
            loops.push_back(path);
        }
        return nextId++;
    }
    // Being a set, it shows which handles were stopped, not how often.
    void stopEffect(int handle) override { stopped.insert(handle); }
    void stopAllEffects() override { ++allStops; }
    void setEffectsVolume(float) override {}
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    void pauseMusic() override { ++musicPauses; }
    void resumeMusic() override { ++musicResumes; }
    void pauseAll() override { ++pauses; }
    void resumeAll() override { ++resumes; }

    std::vector<std::string> music, effects, loops, preloaded;
    std::set<int> stopped;
    int musicStops = 0, allStops = 0, pauses = 0, resumes = 0, musicPauses = 0, musicResumes = 0, nextId = 1;
    float musicVolume = 1;
};
