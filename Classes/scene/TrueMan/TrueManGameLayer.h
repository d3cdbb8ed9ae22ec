// The TrueMan game: the hero hops without pause over a 7 x 7 grid, one cell per hop in the
// direction last swiped, scoring at every landing, while waves of monsters cross the grid
// through its centre. A monster that lands on the hero, or swaps cells with it, ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameSlideLayerBase.h"

class TMGridGroup;
class TMPlayerSprite;
class TMEnemyGroup;

class TrueManGameLayer : public GameSlideLayerBase {
public:
    static TrueManGameLayer* instance;

    static TrueManGameLayer* create() { return engine::create<TrueManGameLayer>(); }
    using GameSlideLayerBase::init;
    bool init();

    virtual TMGridGroup* getGridGroup() const { return grid_; }
    virtual TMPlayerSprite* getPlayerSprite() const { return hero_; }
    virtual TMEnemyGroup* getEnmeyGroup() const { return enemies_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    void slideDirection(GLDirection direction) override;

private:
    void addPlayer();

    TMGridGroup* grid_ = nullptr;      // a child
    TMPlayerSprite* hero_ = nullptr;   // a child
    TMEnemyGroup* enemies_ = nullptr;  // a child
};
