// The whole application in the headless harness on a canvas `width` units wide and 1920
// high, entered into CrossRoad the way the home grid enters it.
#pragma once

#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/scene/CrossRoad/CR2CarSprite.h"
#include "Classes/scene/CrossRoad/CR2RoadGroup.h"
#include "Classes/scene/CrossRoad/CR2RoadNode.h"
#include "Classes/scene/CrossRoad/CR2RoleSprite.h"
#include "Classes/scene/CrossRoad/CrossRoadGameLayer.h"
#include "tests/support/Harness.h"

class CrossRoadRun {
public:
    explicit CrossRoadRun(int width = 1080, long seed = 1);

    CrossRoadGameLayer* layer() const { return CrossRoadGameLayer::instance; }
    CR2RoadGroup* group() const { return layer()->getRoadGroup(); }
    CR2RoleSprite* hero() const { return layer()->getRoleSprite(); }
    std::vector<CR2RoadNode*> roads() const;
    std::vector<CR2CarSprite*> cars() const;
    int score() const;
    bool gameOver() const;
    /// Taps the card and runs until it has gone.
    void start();
    /// Takes every car's body away, so nothing can hit the hero.
    void clearTheWay();
    /// Runs frames with the way cleared before each, new roads included.
    void playSafely(float seconds);
    void press() { game.down(540, 900); }
    void release() { game.up(540, 900); }

    harness::Harness game;
    GameApplication application;
};
