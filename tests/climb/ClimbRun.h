// The whole application in the headless harness, entered into a climbing game the way the
// home grid enters it, with an audio backend that remembers the effects. `Layer` is the
// game's layer; the game's own fixture names the game and its window.
#pragma once

#include <algorithm>
#include <string>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"
#include "tests/support/Harness.h"

template <class Layer>
class ClimbRun {
public:
    ClimbRun(GameType type, int width, int height, long seed)
        : game(harness::gameOptions(width, seed, height)), application(TW_BINARY_DIR "/res") {
        engine::AudioEngine::instance().setBackend(&audio);
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, type);
    }
    ~ClimbRun() { engine::AudioEngine::instance().setBackend(nullptr); }

    Layer* layer() const { return Layer::instance; }
    auto* hero() const { return layer()->getLeadSprite(); }
    auto* column() const { return layer()->getObstacleGroup(); }
    auto* obstacle(size_t i) const { return column()->getObstacle(i); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    bool gameOver() const { return SceneManager::getInstance()->getSceneType() == SceneType::GameOver; }
    int effectCount(const std::string& file) const {
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&](const std::string& path) { return path.ends_with(file); }));
    }
    /// The card's tap on the left or the right half.
    void tap(bool left) { game.tap(left ? width() / 4 : width() * 3 / 4, height() / 2); }
    /// Runs frames until the hero dies or `frames` have passed; true if it died.
    bool runUntilDead(int frames) {
        for (int i = 0; i < frames && !hero()->getDead(); ++i) {
            game.frames(1);
        }
        return hero()->getDead();
    }
    float width() const { return engine::director().visibleSize().width; }
    float height() const { return engine::director().visibleSize().height; }

    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;
};
