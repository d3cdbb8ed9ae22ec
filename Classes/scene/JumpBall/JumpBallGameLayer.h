// The jumping game: the hero climbs a column of clouds. A touch steers it towards the
// touch's x and, the first time, launches it; every cloud it meets bounces it up again and
// scores on its first bounce. The world moves down as it climbs; falling out of the bottom
// of the screen ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class JBBallGroup;
class JBJumpSprite;

class JumpBallGameLayer : public GameLayerBase {
public:
    /// The running jumping game.
    static JumpBallGameLayer* instance;

    static constexpr float kOverDelay = 0.5f;
    /// Where the revived hero stands: below the lowest cloud, and above the bottom.
    static constexpr float kReviveBelowCloud = 600;
    static constexpr float kReviveAboveBottom = 500;

    static JumpBallGameLayer* create() { return engine::create<JumpBallGameLayer>(); }
    ~JumpBallGameLayer() override;
    using GameLayerBase::init;
    bool init();

    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void continueGame() override;

    virtual JBBallGroup* getBallGroup() const { return ballGroup_; }
    virtual JBJumpSprite* getJumpSprite() const { return hero_; }
    virtual engine::Vec2 getTouchPoint() const { return touchPoint_; }
    virtual bool getTouchBall() const { return touchBall_; }
    virtual void setTouchBall(bool touched) { touchBall_ = touched; }

    /// Moves the world by `dy`, down for a climbing hero.
    void moveGame(float dy);
    /// Touches off, and the round ends half a second later.
    void gameover();
    void enableTouch() { touchEnabled = true; }
    void disableTouch() { touchEnabled = false; }
    bool getTouchEnabled() const { return touchEnabled; }
    engine::Node* getGameNode() const { return gameNode_; }

private:
    void scoreBall(int kind);

    // The game node is a child of the layer; the hero and the cloud group are its children.
    engine::Node* gameNode_ = nullptr;
    JBJumpSprite* hero_ = nullptr;
    JBBallGroup* ballGroup_ = nullptr;
    engine::Vec2 touchPoint_;
    bool touchEnabled = true;
    bool touchBall_ = false;
};
