// The spare screens' tests: a running scene with the built resources and atlases of the
// language, and an audio backend that remembers the effects asked for.
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "tests/game/AudioRecorder.h"
#include "tests/screens/ScreenFixture.h"

class SpareTest : public ScreenTest {
protected:
    explicit SpareTest(int width = 1080, engine::Language language = engine::Language::English)
        : ScreenTest(wideOptions(width, language)) {
        loadAtlases(language == engine::Language::Chinese);
        engine::AudioEngine::instance().setBackend(&audio);
    }
    ~SpareTest() override { engine::AudioEngine::instance().setBackend(nullptr); }

    /// A horizontal swipe by `dx`, a few frames per step.
    void swipe(engine::Vec2 from, float dx) {
        game.down(from.x, from.y);
        for (int i = 1; i <= 4; ++i) {
            game.frames(2);
            game.move(from.x + dx * float(i) / 4, from.y);
        }
        game.up(from.x + dx, from.y);
        game.frames(1);
    }
    size_t effectsNamed(const std::string& file) const {
        return size_t(std::count_if(audio.effects.begin(), audio.effects.end(), [&](const std::string& path) {
            return path.size() >= file.size() &&
                   path.compare(path.size() - file.size(), file.size(), file) == 0;
        }));
    }

    AudioRecorder audio;
};
