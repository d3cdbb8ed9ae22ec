/*
 * Hangs rod and ball from the node's origin, so rotating the node swings both about the pivot.
 */
#include "Classes/scene/FlyUp/FUSwinBall.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/actions/Actions.h"

bool FUSwinBall::init() {
    GLSPrite* stick = GLSPrite::create("sm_swing_stick.png");
    stick->setAnchor({0.5f, kPivotAnchorY});
    stick->tiePhysicsBox(kTouchableBitmask, kHazardTag, stick->contentSize(), false);
    addChild(stick);
    ball_ = GLSPrite::create("sm_swing_ball.png");
    ball_->setAnchor({0.5f, 1});
    ball_->tiePhysicsCircle(kTouchableBitmask, kHazardTag, ball_->contentSize().height / 2, false);
    // The ball is anchored at its top, which goes 20 above the rod's lower end. For a rod 200 tall
    // that end is at about -186 and the ball's top at -166.
    ball_->setPosition(0, kBallOverlap - stick->contentSize().height * kPivotAnchorY);
    addChild(ball_);
    return true;
}

float FUSwinBall::getLength() const {
    // The ball's y is negative, so subtracting it adds the drop: a ball 100 tall at -166 reaches
    // 266 at scale 1.
    return (ball_->contentSize().height - ball_->positionY()) * scale();
}

void FUSwinBall::runTurning(float startRotation, bool clockwise, float turnTime) {
    setRotation(startRotation);
    run(engine::repeatForever(engine::rotateBy(turnTime, clockwise ? 360 : -360)));
}
