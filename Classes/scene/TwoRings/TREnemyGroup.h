// The white balls of TwoRings: one more every 3 s up to three (five from the second level),
// the first three and any beyond two on the small ring sent to the big one.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class TREnemyDot;

class TREnemyGroup : public engine::Node {
public:
    static TREnemyGroup* create() { return engine::create<TREnemyGroup>(); }
    bool init();

    static constexpr float kInterval = 3;
    static constexpr int kFirstLevelCap = 3;
    static constexpr int kCap = 5;

    void startGame();
    void stopGame();
    void updateGenerateEnemy(float dt);
    /// The live balls whose ring mark is the small ring, or the big one.
    std::vector<TREnemyDot*> getEnemysOnCircle(bool small) const;
    int getMadeCount() const { return made_; }

private:
    bool chooseSmallRing(int level, int onSmall, int onBig) const;

    int made_ = 0;
};
