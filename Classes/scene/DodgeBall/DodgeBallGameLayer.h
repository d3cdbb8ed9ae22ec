// The DodgeBall game: the runner walks from edge to edge along the ground and a tap turns
// it; balls of random size hop across from either side every 1.5 s, and touching one ends
// the round. The score counts the seconds survived, faster as the game speeds up.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class DBRunner;
class DBWall;

class DodgeBallGameLayer : public GameLayerBase {
public:
    static constexpr int kMostBalls = 8;
    static constexpr float kBallInterval = 1.5f;
    static constexpr float kTopTimeScale = 1.5f;
    static constexpr float kRampSeconds = 220;
    static constexpr float kGroundHeight = 510;

    static DodgeBallGameLayer* instance;

    static DodgeBallGameLayer* create() { return engine::create<DodgeBallGameLayer>(); }
    ~DodgeBallGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual DBRunner* getRunner() const { return runner_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

    /// One ball now, then one every 1.5 s.
    void newTurn();
    /// A new ball unless eight are in flight.
    void generateBall(float dt);
    /// Starts a new turn when no ball is in flight.
    void checkNewTurn();
    void openWall(float dt);

    engine::Node* getBallHolder() const { return ballHolder_; }
    DBWall* getWall() const { return wall_; }

private:
    void initRunner();

    // Children of the layer.
    DBRunner* runner_ = nullptr;
    engine::Node* ballHolder_ = nullptr;  // its children are the balls in flight
    DBWall* wall_ = nullptr;
};
