// The CatGame game: the hero sits in the lowest bamboo tube on the screen, each tube moving in
// its own way, and a tap shoots it along its tube's axis. A shot that lines up with the tube
// above enters it and scores; any other crashes or flies off and costs one of three lives,
// with an extra life every tenth pass.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class CGSceneParent;
class CGPipeGroup;
class CGRoleSprite;
class CGRoleLife;

class CatGameGameLayerBase : public GameLayerBase {
public:
    static CatGameGameLayerBase* instance;

    static CatGameGameLayerBase* create() { return engine::create<CatGameGameLayerBase>(); }
    using GameLayerBase::init;
    bool init();

    void stopGame() override;
    void pauseGame() override;
    void continueGame() override;
    void showContinuePage() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* a, engine::Node* b) override;
    virtual CGSceneParent* getSceneParent() const { return sceneParent_; }
    virtual CGPipeGroup* getPipeGroup() const { return pipeGroup_; }
    virtual CGRoleSprite* getRoleSprite() const { return role_; }
    virtual CGRoleLife* getRoleLife() const { return roleLife_; }

    void initScenParent();
    void initRoleSprite();
    void initPipeGroup();
    void initRoleLife();
    /// One life gone: the hero comes back while lives are left, else the round ends.
    void minusRoleLife();

private:
    CGSceneParent* sceneParent_ = nullptr;  // children of the layer
    CGRoleLife* roleLife_ = nullptr;
    CGPipeGroup* pipeGroup_ = nullptr;  // children of the scene parent
    CGRoleSprite* role_ = nullptr;
};
