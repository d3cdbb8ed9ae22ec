// The AA2 game: a disc turns with figures stuck on its rim; each tap throws the next figure
// of the queue up into its bottom. A figure that lands too close to another ends the game;
// an empty queue brings the next level, with a longer queue and at times a faster disc.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class AA2CircleNode;
class AA2RoleGroup;

class AA2GameLayer : public GameLayerBase {
public:
    static AA2GameLayer* create() { return engine::create<AA2GameLayer>(); }
    bool init();
    using GameLayerBase::init;

    /// The running AA2 layer.
    static AA2GameLayer* instance;

    virtual AA2CircleNode* getCircleNode() const { return circle_; }
    virtual AA2RoleGroup* getRoleGroup() const { return group_; }

    bool eventTouchBegan(engine::Touch& touch) override;
    void pauseGame() override;
    void continueGame() override;
    void startNewTurn();
    void endCurTurn();

    /// Taps are refused while anything that counts here is moving.
    int getBusyCount() const { return busyCount; }
    void addBusy() { ++busyCount; }
    void releaseBusy() { busyCount = busyCount > 0 ? busyCount - 1 : 0; }

private:
    void initGameObjects();

    AA2CircleNode* circle_ = nullptr;  // children of the layer
    AA2RoleGroup* group_ = nullptr;
    int busyCount = 0;
};
