// A bamboo tube of the CatGame game: the near wall is its own picture and its hit box, the
// far rim a child picture. What every tube kind shares: its home position, the reset and
// squash motions around the hero's shot, its axis and the hero's seat on it.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class CGPipeSprite : public GLSPrite {
public:
    /// Tags of a kind's endless motions: the motion itself, and the extra spin of one kind.
    static constexpr int kMotionTag = 2;
    static constexpr int kSpinTag = 3;
    static constexpr int kBodyTag = 3;
    /// The hero sits this far above the tube's centre along its axis.
    static constexpr float kSeatHeight = 110;

    using GLSPrite::init;
    bool init();
    void setOpacity(uint8_t opacity) override;

    void initPosition(engine::Vec2 position);
    /// Back home at full opacity, upright and at the starting scale; every kind's motion starts here.
    virtual void showAction();
    /// Puts the hero's tube home at once.
    virtual void activeAsTarget();
    /// Freezes every motion of the tube where it is.
    virtual void stopSpecialAction();
    virtual void resetStatusWhenTied();
    virtual void resetStatusBeforeRoleRelive();
    virtual float getInitScale() const { return initScale; }
    virtual float getErrorRate() const { return errorRate; }
    virtual engine::Vec2 getInitPosition() const { return initPosition_; }

    void showRolePassAction();
    void showRoleEnterAction();
    void showRoleLeaveAction();
    /// The direction of the tube's axis in radians, in [0, 2 pi).
    float getTowardAngle() const;
    engine::Vec2 getWorldPointForRole() const;
    /// The side to which a hero crashing into this tube is thrown: true for the left.
    bool isFlyingLeftWhenHit() const;
    void showFatStatus();
    void showNormalStatus();
    GLSPrite* getFrontSprite() const { return front_; }

protected:
    /// A random sign, +1 or -1.
    static float randomSign();
    /// Swings between the two side points `margin` in from the edges, `duration` a round trip.
    void sideSwing(engine::Node* node, float margin, float duration) const;
    /// Crosses the window at constant speed and comes back in at the other side.
    void conveyor(float duration);
    float errorRate = 1;

private:
    GLSPrite* front_ = nullptr;  // a child of the tube
    float initScale = 1;
    engine::Vec2 initPosition_;
};
