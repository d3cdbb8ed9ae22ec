// The Relay game: the runner runs right through a row of brick walls; holding a finger
// charges a jump and releasing it jumps, farther and higher the longer the charge, and each
// wall passed scores. Touching a brick ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLProgressNode;
class RGBricksGroup;
class RGGameMenu;
class RGGroundGroup;
class RGRoleSprite;
class RGSceneNode;

class RelayGameLayerBase : public GameLayerBase {
public:
    static RelayGameLayerBase* instance;

    static RelayGameLayerBase* create() { return engine::create<RelayGameLayerBase>(); }
    ~RelayGameLayerBase() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void stopGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual RGRoleSprite* getRoleSprite() const { return role_; }
    virtual RGSceneNode* getSceneParent() const { return world_; }
    virtual engine::Node* getSceneNode() const { return nullptr; }
    virtual RGBricksGroup* getBricksGroup() const { return bricks_; }
    virtual GLProgressNode* getProgressNode() const { return progress_; }
    virtual RGGroundGroup* getGroundGroup() const { return ground_; }
    virtual RGGameMenu* getGameMenu() const { return menu_; }
    virtual engine::Node* getUpBricksParent() const { return upParent_; }
    virtual engine::Node* getDownBricksParent() const { return downParent_; }

    /// The end of a timed round; nothing sets a time limit.
    void timeOver();

private:
    void initScene();
    void initGroundGroup();
    void initRoleSprite();
    void initBricksGroup();
    void initButtons();
    void initProgressNode() { progress_ = nullptr; }
    void scorePass();

    // Children of the layer (the world, the menu) or of the world (the rest).
    RGRoleSprite* role_ = nullptr;
    RGSceneNode* world_ = nullptr;
    RGBricksGroup* bricks_ = nullptr;
    GLProgressNode* progress_ = nullptr;
    RGGroundGroup* ground_ = nullptr;
    RGGameMenu* menu_ = nullptr;
    engine::Node* upParent_ = nullptr;
    engine::Node* downParent_ = nullptr;
};
