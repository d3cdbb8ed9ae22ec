// The TrueMan monsters, sent in waves of one to four; a new wave may start at one of the
// hero's landings once the last wave has left and a short rest has passed.
#pragma once

#include "engine/scene/Node.h"

class TMEnemyGroup : public engine::Node {
public:
    static constexpr float kRestTime = 1.2f;

    static TMEnemyGroup* create() { return engine::create<TMEnemyGroup>(); }
    bool init();

    /// Starts the next wave; only while ready.
    void generateEnemySprites();
    void minusEnemyCount();
    void checkReadyForNewTurn();
    /// Takes every monster away and starts a wave at once.
    void continueForPlayerRelive();

    int getTurns() const { return turns_; }
    bool getReady() const { return ready_; }
    int getEnemyCount() const { return enemyCount_; }

private:
    int turns_ = 0;
    bool ready_ = true;
    int enemyCount_ = 0;
};
