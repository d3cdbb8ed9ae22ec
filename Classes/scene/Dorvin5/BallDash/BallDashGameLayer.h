// The BallDash game: the hero shuttles from wall to wall and climbs while a finger is held,
// past a tower of spinning spiked balls; touching one ends the round. The score is the best
// height reached, a point for every 100 units above the floor.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class BDObstacleGroup;
class BDRoleSprite;
class BDScrollView;

class BallDashGameLayer : public GameLayerBase {
public:
    static constexpr float kGroundHeight = 407;
    static constexpr float kScoreStep = 100;
    static constexpr float kGameOverDelay = 1;

    static BallDashGameLayer* instance;

    ~BallDashGameLayer() override;
    using GameLayerBase::init;
    bool init();
    void initScrollView();
    void initGround();
    void initRoleSprite();
    void initObstacleGroup();

    void startGame() override;
    void stopGame() override;
    /// The floor check, the camera, the tower, then the score.
    void update(float dt) override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

    virtual BDRoleSprite* getRoleSprite() const { return role_; }
    virtual BDScrollView* getScrollView() const { return scrollView_; }
    virtual BDObstacleGroup* getObstacleGroup() const { return obstacleGroup_; }

private:
    bool onLeftHalf(const engine::Touch& touch) const;

    BDScrollView* scrollView_ = nullptr;  // a child of the layer
    BDRoleSprite* role_ = nullptr;        // children of the scrolling world
    BDObstacleGroup* obstacleGroup_ = nullptr;
};
