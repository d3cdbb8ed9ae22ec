/*
 * Starts SwingRope with its opening card dismissed, and can place the hero for one catch without
 * flying the real curve.
 */
#include "tests/swingrope/SwingRopeRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

SwingRopeRun::SwingRopeRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::SwingRope);
    tap();  // the card's touch only closes the card
    // Waits out the card's leaving time plus a small margin, so a later tap reaches the game.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

int SwingRopeRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool SwingRopeRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void SwingRopeRun::flyTo(engine::Vec2 offset) {
    // Jumping first puts the hero in flight; dropping the actions keeps its path from moving it
    // off the chosen point, and the zero-length update then judges the catch with no time passing.
    jumper()->jump();
    jumper()->stopAllActions();
    const engine::Vec2 tip = ropes()->getNextSwingRope()->getRopeSprite()->worldPosition();
    jumper()->setPosition(tip + offset);
    jumper()->update(0);
}
