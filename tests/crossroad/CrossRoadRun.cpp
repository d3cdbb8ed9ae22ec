/*
 * Boots the application into CrossRoad, then reads the live layer and steps frames; the lists are
 * rebuilt on each call because driving replaces roads.
 */
#include "tests/crossroad/CrossRoadRun.h"

#include <cmath>

#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

CrossRoadRun::CrossRoadRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::CrossRoad);
}

std::vector<CR2RoadNode*> CrossRoadRun::roads() const {
    std::vector<CR2RoadNode*> all;
    for (engine::Node* road : group()->getRoadsNode()->children()) {
        // The unchecked cast holds only while the roads node has no other kind of child.
        all.push_back(static_cast<CR2RoadNode*>(road));
    }
    return all;
}

std::vector<CR2CarSprite*> CrossRoadRun::cars() const {
    std::vector<CR2CarSprite*> all;
    for (CR2RoadNode* road : roads()) {
        // Cars follow road order, then lane order, so cars()[0] is in the first road's first lane.
        all.insert(all.end(), road->getCars().begin(), road->getCars().end());
    }
    return all;
}

int CrossRoadRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool CrossRoadRun::gameOver() const {
    return harness::sceneIs(SceneType::GameOver);
}

void CrossRoadRun::start() {
    game.tap(540, 900);
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void CrossRoadRun::clearTheWay() {
    for (CR2CarSprite* car : cars()) {
        car->setPhysicsBody(nullptr);
    }
}

void CrossRoadRun::playSafely(float seconds) {
    // Rounding matters for short runs: 0.01 s is 0.6 frames and runs one, where truncation would
    // run none.
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
        clearTheWay();
        game.frames(1);
    }
}
