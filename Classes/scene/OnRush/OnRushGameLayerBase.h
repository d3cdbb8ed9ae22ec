// The OnRush game: the runner sprints along an endless floor, each tap reversing its
// direction, past one obstacle every 2000 units; each obstacle passed scores one.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class ORGroundGroup;
class ORObstacleGroup;
class ORRoleSprite;
class ORSceneNode;
class ORWallViews;

class OnRushGameLayerBase : public GameLayerBase {
public:
    /// The running OnRush layer.
    static OnRushGameLayerBase* instance;

    ~OnRushGameLayerBase() override;

    using GameLayerBase::init;
    bool init();

    virtual ORSceneNode* getSceneParent() const { return sceneParent_; }
    virtual ORGroundGroup* getGroundGroup() const { return groundGroup_; }
    virtual ORObstacleGroup* getObstacleGroup() const { return obstacleGroup_; }
    virtual ORRoleSprite* getRoleSprite() const { return roleSprite_; }
    virtual ORWallViews* getWallViews() const { return nullptr; }

    /// The view behind the world: clouds.
    void initWallViews();
    void startGame() override;
    void stopGame() override;
    void pauseGame() override;
    void continueGame() override;
    void update(float dt) override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

private:
    ORSceneNode* sceneParent_ = nullptr;  // children of the layer and of the world container
    ORGroundGroup* groundGroup_ = nullptr;
    ORObstacleGroup* obstacleGroup_ = nullptr;
    ORRoleSprite* roleSprite_ = nullptr;
};
