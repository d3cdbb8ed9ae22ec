// The OneMoreDash game: the player orbits a circle and a tap sends it dashing straight
// outward; meeting a new circle scores, ties it to that circle and brings the circle down
// to a fixed height, after which the whole scene sinks slowly for good. A dash into nothing,
// or sinking off the bottom, ends the round. The layer steps the physics world itself.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLSceneParent;
class OMDCircleGroup;
class OMDCircleNode;
class OMDPlayerSprite;
class OMDSwordNode;

class OneMoreDashGameLayer : public GameLayerBase {
public:
    static constexpr float kPhysicsStep = 1.0f / 180;
    static constexpr int kPhysicsSteps = 3;
    static constexpr float kCircleY = 500;     // where a reached circle is brought
    static constexpr float kBringTime = 0.2f;  // seconds to bring it there
    static constexpr float kSinkSpeed = 60;    // units per second, once the first is reached

    static OneMoreDashGameLayer* instance;

    static OneMoreDashGameLayer* create() { return engine::create<OneMoreDashGameLayer>(); }
    ~OneMoreDashGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual GLSceneParent* getSceneParent() const { return sceneParent_; }
    virtual OMDCircleGroup* getCircleGroup() const { return circleGroup_; }
    virtual OMDPlayerSprite* getPlayerSprite() const { return player_; }
    virtual OMDSwordNode* getSwordNode() const { return swordNode_; }
    virtual bool getEnableTouch() const { return enableTouch; }
    virtual void setEnableTouch(bool on) { enableTouch = on; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* a, engine::Node* b) override;
    void update(float dt) override;

private:
    void initData();
    void initSceneParent();
    void initCircleGroup();
    void initPlayerSprite(OMDCircleNode* head);
    void initSwordNode();
    void landOnCircle(OMDCircleNode* circle);
    void readyForNextCircle();

    GLSceneParent* sceneParent_ = nullptr;  // the circles and the player move with it
    OMDCircleGroup* circleGroup_ = nullptr;
    OMDPlayerSprite* player_ = nullptr;
    OMDSwordNode* swordNode_ = nullptr;  // nothing builds one in this game
    bool enableTouch = true;
};
