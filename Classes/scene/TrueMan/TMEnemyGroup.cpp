/*
 * Sends monsters in waves and counts them out. Starting a wave clears ready_; a monster reports
 * its exit through minusEnemyCount, and the last exit schedules the rest that sets ready_ again.
 * The hero's landings poll checkReadyForNewTurn, so a wave starts on a landing and not when the
 * timer fires.
 */
#include "Classes/scene/TrueMan/TMEnemyGroup.h"

#include "Classes/scene/TrueMan/TMEnemySprite.h"
#include "engine/core/Log.h"

namespace {

constexpr int kWaveCycle = 4;  // waves of 1, 2, 3 and 4 monsters, then again

}  // namespace

bool TMEnemyGroup::init() {
    turns_ = 0;
    ready_ = true;
    enemyCount_ = 0;
    return true;
}

void TMEnemyGroup::generateEnemySprites() {
    if (!engine::check(ready_, "generateEnemySprites")) {
        return;
    }
    // With turns_ at 5 this gives 5 % 4 + 1 = 2 monsters.
    int count = turns_ % kWaveCycle + 1;
    for (int i = 0; i < count; ++i) {
        TMEnemySprite* monster = TMEnemySprite::create(2 * i);  // slots 0, 2, 4, 6
        addChild(monster);
        monster->startJumpToCatchThePlayer();
        ++enemyCount_;
    }
    ++turns_;
    ready_ = false;
}

void TMEnemyGroup::minusEnemyCount() {
    if (--enemyCount_ > 0) {
        return;
    }
    scheduleOnce(
        "enableGenerateEnemyDelay", [this](float) { ready_ = true; }, kRestTime);
}

void TMEnemyGroup::checkReadyForNewTurn() {
    if (ready_) {
        generateEnemySprites();
    }
}

void TMEnemyGroup::continueForPlayerRelive() {
    removeAllChildren();
    // A rest still pending would set ready_ while the new wave is on the grid.
    unschedule("enableGenerateEnemyDelay");
    enemyCount_ = 0;
    ready_ = true;
    generateEnemySprites();
}
