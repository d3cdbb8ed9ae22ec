/*
 * Launches the application in the harness with a recording audio backend, enters JumpBall from the
 * home screen, and lets tests read its state, touch the screen and place clouds. The layer's
 * singleton is looked up on each call, so the helpers need the game scene to be present.
 */
#include "tests/jumpball/JumpBallRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "tests/support/GameEntry.h"

JumpBallRun::JumpBallRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    // Set before the launch, so effects played while the application starts are recorded too.
    engine::AudioEngine::instance().setBackend(&audio);
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::JumpBall);
}

JumpBallRun::~JumpBallRun() {
    // The recorder is a member, so the engine must drop its pointer before the members are
    // destroyed.
    engine::AudioEngine::instance().setBackend(nullptr);
}

JBBallSprite* JumpBallRun::ball(int index) const {
    return static_cast<JBBallSprite*>(layer()->getBallGroup()->getHolder()->children()[size_t(index)]);
}

int JumpBallRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool JumpBallRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

// Counts over the whole run and matches the end of the path, so a bare file name is enough, but a
// longer name with the same ending counts as well.
int JumpBallRun::effectCount(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

void JumpBallRun::passCard() {
    game.tap(540, 200);
    // The extra 0.05 s carries the run past the end of the card's leaving time.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void JumpBallRun::touchAt(float x) {
    game.tap(x, engine::director().visibleSize().height / 2);
}

void JumpBallRun::putUnderHero(JBBallSprite* ball) const {
    // The cloud's anchor is its bottom centre: lift it by half its height onto the hero's centre.
    ball->setPosition(hero()->position() - engine::Vec2{0, ball->getFactSize(false).height / 2});
}

void JumpBallRun::putAside(JBBallSprite* ball) const {
    ball->setPosition(hero()->position() + engine::Vec2{0, 3000});
}
