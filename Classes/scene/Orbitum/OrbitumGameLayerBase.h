// The Orbitum game: eight rings shrink towards the centre of the screen and come back as the
// outermost ring. The hero runs round its ring; a tap moves it one ring outward. Jumping onto
// a red (large) ring, meeting a thorn, or staying until the ring is swallowed by the centre
// ends the round. The score grows by 1 every half second and by 10 for each score dot.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class OBCircleNode;
class OBEnergyProgress;
class OBLeadSprite;
class OBToolGroup;

class OrbitumGameLayerBase : public GameLayerBase {
public:
    static constexpr float kTopSpeed = 1.5f;
    static constexpr float kSpeedUpTime = 320;
    static constexpr float kScoreInterval = 0.5f;

    static OrbitumGameLayerBase* instance;

    static OrbitumGameLayerBase* create() { return engine::create<OrbitumGameLayerBase>(); }
    ~OrbitumGameLayerBase() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

    virtual OBCircleNode* getCircleNode() const { return circles_; }
    virtual OBLeadSprite* getLeadSprite() const { return lead_; }
    virtual OBToolGroup* getToolGroup() const { return tools_; }
    virtual OBEnergyProgress* getEnergyProgress() const { return energy_; }

    /// The energy bar, which nothing in this game shows.
    void initEnergyProgress();

private:
    void initLeadSprite();
    void initCircleNode();
    void initToolGroup();

    OBCircleNode* circles_ = nullptr;  // children of the layer
    OBLeadSprite* lead_ = nullptr;
    OBToolGroup* tools_ = nullptr;
    OBEnergyProgress* energy_ = nullptr;
};
