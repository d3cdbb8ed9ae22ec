/*
 * Counts turns and looks each new count up in a table of level steps. A step applies only when its
 * turn is hit exactly: turn 18 sets level 4 and speed 1.1, and turn 19 changes nothing.
 */
#include "Classes/scene/TwoRings/TRDataController.h"

#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"

namespace {

struct LevelStep {
    int turn;
    int level;
    float timeScale;  // 0 leaves the game speed as it is
};

constexpr LevelStep kLevelSteps[] = {
    {3, 2, 0},
    {10, 3, 0},
    {18, 4, 1.1f},
    {30, 5, 1.2f},
};

}  // namespace

TRDataController* TRDataController::getInstance() {
    return singleton::firstUse<TRDataController>([] { return new TRDataController(); });
}

// Resets the two counters; the director's time scale is not touched here.
void TRDataController::clearData() {
    turn_ = 0;
    level_ = 1;
}

void TRDataController::addTurn() {
    ++turn_;
    checkLevel();
}

void TRDataController::checkLevel() {
    for (const LevelStep& step : kLevelSteps) {
        if (step.turn != turn_) {
            continue;
        }
        level_ = step.level;
        if (step.timeScale > 0) {
            engine::director().setTimeScale(step.timeScale);
        }
    }
}
