// The two-lane runner: two stacked lanes, each with its own runner and row of boxes, played
// at once with one thumb per lane. Both score into one display; a box met by either runner
// stops both lanes, and the end of the first fall leads to the game-over screen.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class OJGameBase;

class OneJumpGameLayer : public GameLayerBase {
public:
    static OneJumpGameLayer* create() { return engine::create<OneJumpGameLayer>(); }
    using GameLayerBase::init;
    bool init();

    /// The running game.
    static OneJumpGameLayer* instance;

    void initTwoGameBases();
    /// One lane of the game's kind: 0 the upper, 1 the lower.
    virtual OJGameBase* createLane(engine::Rect rect, int index);
    void startGame() override;
    void startRun();
    void stopRun();
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void dropComplete();
    /// Ends the round: the lanes go after half a second, then the game-over screen.
    using GameLayerBase::gameOver;
    void gameOver();
    void continueGame() override;

    int getStickType(int index) const { return index == 0 ? stickTypes_[0] : stickTypes_[1]; }
    int getDropCount() const { return dropCount_; }
    OJGameBase* getLane(int index) const { return index == 0 ? upper_ : lower_; }

    static constexpr float kBottomStrip = 270;
    static constexpr float kOverDelay = 0.5f;
    static constexpr float kTargetSpeed = 1.5f;
    static constexpr float kRampTime = 300;

private:
    void removeLanes();

    OJGameBase* upper_ = nullptr;  // a child of the layer
    OJGameBase* lower_ = nullptr;  // a child of the layer
    int dropCount_ = 0;
    int stickTypes_[2] = {1, 2};
};
