// The SwingMan game: the hero rises steadily through a column of obstacles while flying from
// side to side, each tap reversing its flight; pendulums hang from the pipes around each gap.
// Every obstacle passed scores; an edge of the window, a pipe or a pendulum ends the round.
// The camera follows the hero up.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class SMScrollNode;
class SMLeadSprite;
class SMObstacleGroup;

class SwingManGameLayerBase : public GameLayerBase {
public:
    /// The running SwingMan layer, which the obstacles ask for the hero.
    static SwingManGameLayerBase* instance;

    static SwingManGameLayerBase* create() { return engine::create<SwingManGameLayerBase>(); }
    ~SwingManGameLayerBase() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual SMScrollNode* getScrollNode() const { return scrollNode_; }
    virtual SMLeadSprite* getLeadSprite() const { return leadSprite_; }
    virtual SMObstacleGroup* getObstacleGroup() const { return obstacleGroup_; }

    static constexpr int kHeroZ = 10;

private:
    void initScrollNode();
    void initObstacleGroup();
    void initLeadSprite();

    // The camera node is a child of the layer; the column and the hero are its children.
    SMScrollNode* scrollNode_ = nullptr;
    SMLeadSprite* leadSprite_ = nullptr;
    SMObstacleGroup* obstacleGroup_ = nullptr;
};
