// A FillAll monster: it fades in on a free cell away from the hero and hops to a random
// neighbouring tile at every step of its level.
#pragma once

#include <deque>

#include "Classes/scene/FillAll/FARoleSprite.h"

class FAEnemySprite : public FARoleSprite {
public:
    static FAEnemySprite* create() { return engine::create<FAEnemySprite>(); }
    bool init();

    bool canBeJumpTarget(GLPos pos) override;
    /// Takes a free cell, fades in and starts hopping.
    void appearAndRun();
    void updateRun(float dt);
    /// Whether a cell is among the monster's last two cells.
    bool isInStepPoss(GLPos pos) const;
    /// Stops hopping and fades out.
    void stopAndFade();

private:
    bool hop(int draw);
    static bool isCloseLeadPos(GLPos pos);
    static bool isPlacedByEnemy(GLPos pos);

    std::deque<GLPos> steps_;
};
