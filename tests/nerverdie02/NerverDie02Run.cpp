/*
 * Enters the two-lane game from the home grid and gives the tests its boxes, score and taps,
 * reached through the layer's static instance.
 */
#include "tests/nerverdie02/NerverDie02Run.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

NerverDie02Run::NerverDie02Run(int width, long seed, bool touchCard)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::NerverDie02);
    // Without the touch the card stays up, so a test can read the boxes where they were first
    // placed.
    if (touchCard) {
        game.tap(540, 100);
        game.seconds(0.3f);
    }
}

ND2StickNode* NerverDie02Run::box(int laneIndex, int k) const {
    return static_cast<ND2StickNode*>(lane(laneIndex)->getStickLine()->getHolder()->children()[size_t(k)]);
}

void NerverDie02Run::tapLane(int index, float fraction) {
    engine::Rect rect = lane(index)->getTouchRect();
    // The fraction counts from the lane's bottom edge: 0.25 lies in the lower half, 0.75 in the
    // upper.
    game.tap(rect.midX(), rect.minY() + rect.size.height * fraction);
}

int NerverDie02Run::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool NerverDie02Run::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}
