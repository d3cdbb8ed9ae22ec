// The turning kinds: the swinging and the circling pendulum, and the fan.
#include <cstdlib>

#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kStickAnchorY = 0.9301075f;  // the pivot knob, 26 below the stick's top
constexpr float kBallOverlap = 20;
constexpr float kSwingAngle = 60, kSwingTime = 0.7f;
constexpr float kFanBladeShare = 0.95f;
constexpr float kFanDotScale = 1.2f;
constexpr float kFanTurn = -100;  // degrees per second

}  // namespace

void ORObstacleSpriteSwingBall::build(float rodLength, float pivotBase, float ballHeight) {
    pivot_ = GLNode::create();
    pivot_->setPosition(0, rodLength + pivotBase);
    addChild(pivot_);
    auto* stick = GLSPrite::create("or_swing_stick.png");
    // The stick hangs from its knob at the pivot, so about 93% of the rod lies below it. The
    // ball's top goes to that lower end, raised by the overlap so that no gap shows: for a rod of
    // 400, at -372 + 20 = -352.
    stick->setAnchor({0.5f, kStickAnchorY});
    stick->setScale(rodLength / stick->contentSize().height);
    pivot_->addChild(stick);
    ball_ = addPart("or_swing_ball.png", {0.5f, 1}, pivot_);
    ball_->setScale(ballHeight / ball_->contentSize().height);
    ball_->tieCircle(ball_->contentSize().height / 2);
    ball_->setPosition(0, -kStickAnchorY * rodLength + kBallOverlap);
}

bool ORObstacleSpriteSwingBall::init() {
    ORObstacleSprite::init();
    float free = freeHeight();
    // With a free height of 700 the rod is 150 and the pivot stands at 1180, which leaves the
    // ball's lower edge near 810. The rod's length stays positive only while the free height
    // exceeds 437.5.
    build(free / 1.75f - 250, 1030, 250);
    setExtent(free * 0.86602545f);
    return true;
}

void ORObstacleSpriteSwingBall::refresh() {
    ORObstacleSprite::refresh();
    // The old loop has to go first, or two would turn the pivot together. The angle is reset
    // because the turns are relative.
    pivot_->stopAllActions();
    pivot_->setRotation(0);
    using V = VarType;
    // The angle goes 0, 60, 0, -60, 0 in 2.8 seconds. The turns add up to zero, so the loop
    // doesn't drift; slowing outwards and speeding up inwards gives the pendulum's feel.
    pivot_->run(engine::repeatForever(
        engine::sequence(VKRotateVarBy::create(kSwingTime, kSwingAngle, V::Decelerate),
                         VKRotateVarBy::create(kSwingTime, -kSwingAngle, V::Accelerate),
                         VKRotateVarBy::create(kSwingTime, -kSwingAngle, V::Decelerate),
                         VKRotateVarBy::create(kSwingTime, kSwingAngle, V::Accelerate))));
}

bool ORObstacleSpriteCircleBall::init() {
    ORObstacleSprite::init();
    float free = freeHeight();
    build(free / 2.5f - 200, 980, 200);
    setExtent(free * 0.5f);
    return true;
}

void ORObstacleSpriteCircleBall::refresh() {
    // Not the swing's own refresh: that would start the swing which this turning replaces.
    ORObstacleSprite::refresh();  // NOLINT(bugprone-parent-virtual-call)
    getPivot()->stopAllActions();
    getPivot()->setRotation(0);
    // Each refresh picks anew between a turn in 1.5 seconds one way and in 2 seconds the other.
    float turn = (lrand48() & 1) ? -240 : 180;
    getPivot()->run(engine::repeatForever(engine::rotateBy(1, turn)));
}

bool ORObstacleSpriteFan::init() {
    ORObstacleSprite::init();
    float reach = freeHeight() / 3.5f;
    hub_ = GLNode::create();
    hub_->setPosition(0, reach + ORGroundSprite::kSurfaceY);
    addChild(hub_, 1);
    float bladeScale = 1;
    for (float angle : {0.0f, 120.0f, 240.0f}) {
        ORObstaclePhysicsSprite* blade = addPart("or_fan_knife.png", {0.5f, 1}, hub_);
        // At a free height of 700 the reach is 200 and a blade 190 long, so its tip clears the
        // floor by 10. The scale is kept after the loop to size the dot.
        bladeScale = kFanBladeShare * reach / blade->contentSize().height;
        blade->setScale(bladeScale);
        blade->setRotation(angle);
        blade->tieBox(blade->contentSize());
    }
    auto* dot = GLSPrite::create("or_fan_dot.png");
    dot->setScale(kFanDotScale * bladeScale);
    hub_->addChild(dot, 1);
    setExtent(reach);
    return true;
}

void ORObstacleSpriteFan::refresh() {
    ORObstacleSprite::refresh();
    hub_->stopAllActions();
    hub_->setRotation(0);
    // A full turn takes 3.6 seconds, so a blade points straight down every 1.2 seconds.
    hub_->run(engine::repeatForever(engine::rotateBy(1, kFanTurn)));
}
