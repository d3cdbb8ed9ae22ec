/*
 * Brings the application past loading and switches it straight to a MrJump scene, then reads the
 * round for the tests. The helpers go through the layer's static instance, so the constructor
 * clears that pointer and runs frames until a new layer has set it. If none comes within 30 frames
 * it still returns, and the helpers must not be used.
 */
#include "tests/mrjump/MrJumpRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

MrJumpRun::MrJumpRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(std::string(TW_BINARY_DIR) + "/res") {
    harness::launchPastLoading(game, application, seed);
    GlobalData::getInstance()->setGameType(GameType::MrJump);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::MrJump));
    MrJumpGameLayer::instance = nullptr;
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    for (int i = 0; i < 30 && !layer(); ++i) {
        game.frames(1);
    }
}

MJObstableNode* MrJumpRun::obstacle(int i) const {
    return static_cast<MJObstableNode*>(obstacles()->children()[size_t(i)]);
}

int MrJumpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool MrJumpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

float MrJumpRun::height() const {
    // Half the runner's height leads from its position to its feet, so standing gives 0.
    return runner()->positionY() - MJPlayerSprite::kHeight / 2 - MJObstableNode::kGroundY;
}

void MrJumpRun::tap() {
    engine::Size size = engine::director().windowSize();
    game.tap(size.width / 2, size.height / 2);
}
