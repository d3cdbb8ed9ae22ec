// The TwoRings game: the hero laps one of two rings at the centre and a tap sends it through
// the centre to the other; balls that meet it on a ring kill it, balls it meets in flight or
// powered are knocked away and score, and clearing the energy dots starts the next turn.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class TRRingsNode;
class TRRoleDot;
class TREnemyGroup;
class TREnergyNode;
class TRGuideNode;

class TwoRingsGameLayer : public GameLayerBase {
public:
    static TwoRingsGameLayer* create() { return engine::create<TwoRingsGameLayer>(); }
    using GameLayerBase::init;
    bool init();
    ~TwoRingsGameLayer() override;

    /// The running TwoRings layer, or null.
    static TwoRingsGameLayer* instance;

    static constexpr int kDots = 15;
    static constexpr float kStopDelay = 0.8f;
    static constexpr float kGameOverDelay = 0.5f;
    static constexpr int kBallPoints = 5;

    void startGame() override;
    void stopGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch&) override {}
    void eventTouchEnded(engine::Touch&) override {}
    void dealWithPhysicsNode(engine::Node* a, engine::Node* b) override;

    virtual TRRingsNode* getRingsNode() const { return rings_; }
    virtual TRRoleDot* getRoleDot() const { return hero_; }
    virtual TREnemyGroup* getEnemyGroup() const { return enemies_; }
    virtual TREnergyNode* getEnergyNode() const { return energy_; }

    /// A floating "+points" at `at`, fading as it rises.
    void showAddingScore(int points, engine::Vec2 at);

private:
    void initRingsNode();
    void initEnergyNode();
    void initRoleDot();
    void initEnemyGroup();
    /// The guidance line; nothing asks for it.
    void initGuideNode();
    void meetBall(engine::Node* ball);

    engine::Node* pieces_ = nullptr;  // a child of the layer; holds all the rest
    TRRingsNode* rings_ = nullptr;
    TRRoleDot* hero_ = nullptr;
    TREnemyGroup* enemies_ = nullptr;
    TREnergyNode* energy_ = nullptr;
    TRGuideNode* guide_ = nullptr;
};
