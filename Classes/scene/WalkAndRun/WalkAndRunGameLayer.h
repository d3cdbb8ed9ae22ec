// The WalkAndRun game: the hero walks right by itself and runs while the screen is held,
// timing its pace to pass the moving balls; each ball passed scores one, and touching one
// ends the round. The world moves so that the hero stays at one place on screen.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLSceneParent;
class WABallGroup;
class WARoleSprite;

class WalkAndRunGameLayer : public GameLayerBase {
public:
    static constexpr float kTopTimeScale = 1.4f;
    static constexpr float kRampSeconds = 240;
    static constexpr float kStepInterval = 0.15f;

    static WalkAndRunGameLayer* instance;

    static WalkAndRunGameLayer* create() { return engine::create<WalkAndRunGameLayer>(); }
    ~WalkAndRunGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual GLSceneParent* getSceneParent() const { return sceneParent_; }
    virtual WARoleSprite* getRoleSprite() const { return roleSprite_; }
    virtual WABallGroup* getBallGroup() const { return ballGroup_; }
    /// No landscape view is made for this game.
    virtual engine::Node* getLandscapeView() const { return nullptr; }

    void initRolePlayer();
    void startGame() override;
    void update(float dt) override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void pauseGame() override;
    void continueGame() override;

    /// The two running steps in turn.
    void updateStepSound(float dt);
    void startRunSteSound();
    void startWalkStepSound();
    void stopStepSound();

private:
    static bool s_leftStep;  // the next step sound, shared by every round

    // The world container is a child of the layer; the others are its children.
    GLSceneParent* sceneParent_ = nullptr;
    WARoleSprite* roleSprite_ = nullptr;
    WABallGroup* ballGroup_ = nullptr;
};
