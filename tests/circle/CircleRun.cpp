/*
 * Drives the real application through the harness: the constructor launches it into the game, and
 * the moves tap, hold and step frames.
 */
#include "tests/circle/CircleRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

CircleRun::CircleRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::Circle);
}

int CircleRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool CircleRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void CircleRun::start() {
    game.tap(540, 900);
    // The margin of 0.05 s outlasts the card's leaving.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void CircleRun::charge(int frames) {
    game.down(540, 900);
    game.frames(frames);
    game.up(540, 900);
}

void CircleRun::replaceHoop(engine::Vec2 centre, float size) {
    // Hoops hang in two parents, so both are emptied first.
    layer()->getRopeCicleParent01()->removeAllChildren();
    layer()->getRopeCicleParent02()->removeAllChildren();
    layer()->addNewCircle(centre, size);
}

void CircleRun::runUntilReady(int frames) {
    // One frame always runs before the state is read, so up to frames + 1 pass.
    game.frames(1);
    for (int i = 0; i < frames && !power()->getCanTouch() && !hero()->getGlRoleDead(); ++i) {
        game.frames(1);
    }
}
