// The SwingRope game: four ropes swing from a bar; the hero hangs from the current one, and
// a tap throws it to the right along the curve that the dots preview. Catching the next
// rope's tip scores and moves the row on by one rope; a miss ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class SRJumper;
class SRParTrackNode;
class SRRopeLine;

class SwingRopeGameLayer : public GameLayerBase {
public:
    static constexpr float kBarBelowTop = 505;
    static constexpr float kGameOverDelay = 0.5f;

    static SwingRopeGameLayer* instance;

    static SwingRopeGameLayer* create() { return engine::create<SwingRopeGameLayer>(); }
    ~SwingRopeGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual SRRopeLine* getRopeLine() const { return ropeLine_; }
    virtual SRJumper* getJumper() const { return jumper_; }
    virtual SRParTrackNode* getTrackNode() const { return trackNode_; }
    virtual bool getTouchEnabled() const { return touchEnabled; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled = enabled; }

    /// Takes touches with a listener of its own instead of the framework's; the game has no
    /// contacts and no back key.
    void onEnter() override;
    void onExit() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void continueGame() override;
    void gameover();

private:
    void initJumper();

    bool touchEnabled = true;
    SRParTrackNode* trackNode_ = nullptr;  // the children of the layer
    SRRopeLine* ropeLine_ = nullptr;
    SRJumper* jumper_ = nullptr;
};
