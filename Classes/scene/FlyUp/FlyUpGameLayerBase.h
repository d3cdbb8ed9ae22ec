// The FlyUp game: the hero climbs a vertical world tap by tap, each tap a throw upward after
// which it falls, through a column of obstacles whose pipes leave a gap in the middle. Every
// obstacle passed scores; touching one, or falling out of the bottom, ends the round. The
// camera follows the hero up and never comes down.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class FUScrollNode;
class FULeadSprite;
class FUObstacleGroup;

class FlyUpGameLayerBase : public GameLayerBase {
public:
    /// The running FlyUp layer, which the obstacles ask for the hero.
    static FlyUpGameLayerBase* instance;

    static FlyUpGameLayerBase* create() { return engine::create<FlyUpGameLayerBase>(); }
    ~FlyUpGameLayerBase() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual FUScrollNode* getScrollNode() const { return scrollNode_; }
    virtual FULeadSprite* getLeadSprite() const { return leadSprite_; }
    virtual FUObstacleGroup* getObstacleGroup() const { return obstacleGroup_; }

    static constexpr int kHeroZ = 10;

private:
    void initScrollNode();
    void initObstacleGroup();
    void initLeadSprite();

    // The camera node is a child of the layer; the column and the hero are its children.
    FUScrollNode* scrollNode_ = nullptr;
    FULeadSprite* leadSprite_ = nullptr;
    FUObstacleGroup* obstacleGroup_ = nullptr;
};
