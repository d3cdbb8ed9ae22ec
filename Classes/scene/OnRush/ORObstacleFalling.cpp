// The kinds that fall and rise: punches, bouncing balls and the swelling ball.
#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"

namespace {

// The balls drop 900 from 1680 and so stop at y 780, which is ORGroundSprite::kSurfaceY; the two
// numbers have to change together.
constexpr float kBallTop = 1680, kBallDrop = 900, kBallTime = 0.65f;
constexpr float kSquashTime = 0.1f, kSquashX = 1.25f, kSquashY = 0.8f;
constexpr float kSecondBallX = 500;
constexpr float kExpandY = 1190;
constexpr float kExpandTurn = 90;  // degrees per second

}  // namespace

bool ORObstacleSpritePunch::init() {
    ORObstacleSprite::init();
    fist_ = addPart("or_punch.png", {0.5f, 0});
    // As tall as the space between the floor and the top of the screen, so a lowered fist closes
    // the whole way.
    fist_->setScale(freeHeight() / fist_->contentSize().height);
    fist_->tieBox(fist_->contentSize());
    setExtent(fist_->contentSize().width * fist_->scale() / 2);
    return true;
}

// Only stores the numbers; refresh() puts them to use, so a subclass can call this from its
// init(). The top less the drop has to give the floor's 780, as 1580 - 800 does by default and
// 1280 - 500 in Punch02.
void ORObstacleSpritePunch::setStroke(float top, float drop, float duration, float pause) {
    top_ = top;
    drop_ = drop;
    duration_ = duration;
    pause_ = pause;
}

void ORObstacleSpritePunch::refresh() {
    ORObstacleSprite::refresh();
    // The old stroke has to stop first, or a second refresh would leave two moves working on the
    // fist.
    fist_->stopAllActions();
    fist_->setPosition(0, top_);
    GLActionUtil::getInstance()->runSpeedUoGoSlowDownBackStraightLineRepeat(fist_, {0, -drop_}, duration_,
                                                                            pause_);
}

bool ORObstacleSpritePunch02::init() {
    ORObstacleSpritePunch::init();
    setStroke(1280, 500, 0.35f, 0.35f);
    return true;
}

bool ORObstacleSpriteBounceBall::init() {
    ORObstacleSprite::init();
    for (size_t i = 0; i < balls_.size(); ++i) {
        balls_[i] = addPart("or_bounceball.png", {0.5f, 0});
        balls_[i]->tieCircle(balls_[i]->contentSize().width / 2);
        balls_[i]->setPositionX(kSecondBallX * float(i));
    }
    // The right edge of the second ball, measured from the obstacle's own position.
    setExtent(balls_[0]->contentSize().width * balls_[0]->scale() / 2 + kSecondBallX);
    return true;
}

void ORObstacleSpriteBounceBall::refresh() {
    ORObstacleSprite::refresh();
    for (size_t i = 0; i < balls_.size(); ++i) {
        ORObstaclePhysicsSprite* ball = balls_[i];
        ball->stopAllActions();
        // A refresh can catch a ball in mid-squash, so the scale is reset along with the height.
        ball->setScale(1);
        ball->setPositionY(kBallTop);
        // Takes 0.2 s of the 0.65 s rise: the ball flattens as it leaves the floor and is round
        // again long before the top.
        auto* squash = engine::sequence(engine::scaleTo(kSquashTime, kSquashX, kSquashY),
                                        engine::scaleTo(kSquashTime, 1, 1));
        auto* rise =
            engine::spawn(VKMoveVarBy::create(kBallTime, {0, kBallDrop}, VarType::Decelerate), squash);
        // Ball 1 waits 0.65 s, the length of one fall, so it starts down as ball 0 reaches the
        // floor. Both loops last 1.3 s, which keeps them alternating.
        runLoopAfter(
            ball, kBallTime * float(i),
            engine::sequence(VKMoveVarBy::create(kBallTime, {0, -kBallDrop}, VarType::Accelerate), rise));
    }
}

bool ORObstacleSpriteExpandBall::init() {
    ORObstacleSprite::init();
    ball_ = addPart("or_bounceball.png", {0.5f, 0.5f});
    ball_->tieCircle(ball_->contentSize().width / 2);
    setExtent(ball_->contentSize().width / 2);
    return true;
}

void ORObstacleSpriteExpandBall::refresh() {
    ORObstacleSprite::refresh();
    ball_->stopAllActions();
    // At its largest the ball has a radius of 400, so its lowest point is 1190 - 400 = 790, 10
    // above the floor.
    ball_->setPosition(0, kExpandY);
    float width = ball_->contentSize().width;
    ball_->setScale(kSmallWidth / width);
    ball_->setRotation(0);
    // For a picture 200 wide the scale starts at 0.5 and half is 1.75, so two steps reach 4, which
    // is 800 / 200.
    float half = (kLargeWidth - kSmallWidth) / width / 2;  // each step covers half of the change
    using V = VarType;
    // The four changes add up to zero, so the ball is back at its small size every 1.6 s.
    ball_->run(
        engine::repeatForever(engine::sequence(VKScaleVarBy::create(kStepTime, half, V::Accelerate),
                                               VKScaleVarBy::create(kStepTime, half, V::Decelerate),
                                               VKScaleVarBy::create(kStepTime, -half, V::Accelerate),
                                               VKScaleVarBy::create(kStepTime, -half, V::Decelerate))));
    // Run as an action of its own, so that a turn of 4 s need not fit the swelling cycle.
    ball_->run(engine::repeatForever(engine::rotateBy(1, kExpandTurn)));
}
