// The whole application in the headless harness, in a running game, with the continue offer
// opened over it the way a game would open it in place of the end of its round. The host and
// the audio are recorders, so that the video requests and the ticks can be read.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/GLContinueDialog.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "engine/audio/AudioEngine.h"
#include "engine/host/RecordingHost.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

class ContinueRun {
public:
    explicit ContinueRun(GameType type, engine::Language language = engine::Language::English, long seed = 1)
        : game(options(language, seed)), application(TW_BINARY_DIR "/res") {
        engine::setHost(&host);
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, type);
        engine::AudioEngine::instance().setBackend(&audio);
    }
    ~ContinueRun() {
        engine::AudioEngine::instance().setBackend(nullptr);
        engine::setHost(nullptr);
    }

    GameLayerBase* layer() const { return GameLayerBase::instance; }
    bool inGame() const { return harness::sceneIs(SceneType::Game); }
    bool endPending() const { return layer()->actionByTag(GameLayerBase::kGameOverTag) != nullptr; }

    /// The instruction card's touch, which starts the round.
    void closeCard() {
        game.tap(540, 960);
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    /// The offer in place of the pending end of the round: the game's continue page, then the
    /// dialog over it.
    GLContinueDialog* offer() {
        layer()->stopActionByTag(GameLayerBase::kGameOverTag);
        layer()->showContinuePage();
        GLContinueDialog* dialog = GLContinueDialog::create(0);
        dialog->runEnter(EnterType::Immediately);
        game.frames(1);
        return dialog;
    }
    /// Runs the frames of the offer: a dying hero that ends the round again while the offer
    /// shows is offered the same continue, so no end of the round stays pending.
    void whileOffered(float seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            game.frames(1);
            layer()->stopActionByTag(GameLayerBase::kGameOverTag);
        }
    }
    void tapVideo() { game.tap(540, 960 - 300); }
    void tapDecline() { game.tap(540, 960 - 300 - 350); }
    int effectsOf(EffectType type) const {
        std::string file = MusicManager::getInstance()->getEffectFileName(type);
        int count = 0;
        for (const std::string& path : audio.effects) {
            count +=
                path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
        }
        return count;
    }
    /// "handlerMsg 8" and the like: the host calls since the last look.
    std::vector<std::string> takeHostCalls() {
        std::vector<std::string> calls;
        for (const engine::HostCall& call : host.calls()) {
            std::string line = call.method;
            for (const engine::HostArg& arg : call.args) {
                if (const int* number = std::get_if<int>(&arg)) {
                    line += ' ';
                    line += std::to_string(*number);
                }
            }
            calls.push_back(line);
        }
        host.clear();
        return calls;
    }

    /// Whether the offer asked the host for a reward video since the last look.
    bool askedForVideo() {
        std::vector<std::string> calls = takeHostCalls();
        return std::find(calls.begin(), calls.end(), "handlerMsg 8") != calls.end();
    }

    engine::RecordingHost host;
    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;

private:
    static harness::Options options(engine::Language language, long seed) {
        harness::Options result = harness::gameOptions(1080, seed);
        result.language = language;
        return result;
    }
};
