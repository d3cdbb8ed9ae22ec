// The numbered ring: the hero runs round a still ring of numbered sectors; a tap while it is
// inside the sector of the target number scores, uses up one of that sector's two uses, shows
// the next target and turns the hero round. A tap anywhere else, or leaving the target's
// sector untapped, ends the round. When all targets of a level are hit, the ring flies out and
// the next one, with more sectors or more speed, flies in.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class CN2NumberCircle;
class CN2RoleSprite;
class CN2TargetNumber;

class ColorNinja2GameLayer : public GameLayerBase {
public:
    static constexpr float kBelowMiddle = 100;  // from the screen's middle to the ring's centre
    static constexpr float kSlideTime = 0.5f;
    static constexpr int kTargetZ = 100;

    static ColorNinja2GameLayer* instance;

    static ColorNinja2GameLayer* create() { return engine::create<ColorNinja2GameLayer>(); }
    ~ColorNinja2GameLayer() override;
    using GameLayerBase::init;
    bool init();

    /// The ring's centre, in the game node.
    static engine::Vec2 ringCentre();

    virtual CN2NumberCircle* getNumberCircle() const { return circle_; }
    virtual CN2RoleSprite* getRoleSprite() const { return role_; }
    virtual CN2TargetNumber* getTargetNumber() const { return targetNumber_; }
    virtual engine::Node* getGameNode() const { return gameNode_; }
    bool getCanTap() const { return canTap; }

    /// A new ring and hero; `animated` slides them and the target number in from above.
    void initGameNode(bool animated);
    void gotoNextGuankia();
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;

private:
    void slideIn();
    void hit();

    bool canTap = true;
    engine::Node* gameNode_ = nullptr;  // a child; holds the ring and the hero
    CN2NumberCircle* circle_ = nullptr;
    CN2RoleSprite* role_ = nullptr;
    CN2TargetNumber* targetNumber_ = nullptr;  // a child
};
