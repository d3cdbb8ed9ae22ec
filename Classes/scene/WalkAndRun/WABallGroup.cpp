/*
 * Keeps an endless row of obstacles going with a fixed set of balls. resetBallSprite puts a ball
 * behind the one placed last, and checkCollision scores the balls that pass the hero and recycles
 * those that have left the screen; it does not test for contact. The balls keep their order, so
 * the one after i is i + 1, wrapping round.
 */
#include "Classes/scene/WalkAndRun/WABallGroup.h"

#include <cstdlib>

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "Classes/scene/WalkAndRun/WABallSprite.h"
#include "Classes/scene/WalkAndRun/WARoleSprite.h"
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"
#include "engine/core/Director.h"

namespace {

constexpr float kGroundShare = 0.35f;

}  // namespace

bool WABallGroup::init() {
    lastBall_ = nullptr;
    lastPattern_ = 0;
    ballCount_ = 0;
    for (int i = 0; i < kBallCount; ++i) {
        WABallSprite* ball = WABallSprite::create();
        addChild(ball);
        resetBallSprite(ball);
    }
    return true;
}

void WABallGroup::startGame() {
    schedule(&WABallGroup::checkCollision, 0);
}

void WABallGroup::stopGame() {
    unscheduleAllCallbacks();
}

void WABallGroup::resetBallSprite(WABallSprite* ball) {
    const engine::Size canvas = engine::director().visibleSize();
    const float y = kGroundShare * canvas.height;
    int pattern = WABallSprite::Bouncing;
    if (!lastBall_) {
        ball->setPosition(canvas.width + kFirstBeyond, y);
        ball->setTarget(true);
    } else {
        // The last ball's reach was set by its own resetStatus: from x 1000 with reach 400, the
        // next ball stands at 2900.
        ball->setPosition(lastBall_->positionX() + lastBall_->getActiveLength() + kGap, y);
        // No pattern comes twice running. This needs at least two patterns, or the loop would not
        // end.
        do {
            pattern = int(lrand48() % WABallSprite::PatternCount);
        } while (pattern == lastPattern_);
    }
    // Must follow setPosition, because the bouncing pattern takes the current position as its
    // ground.
    ball->resetStatus(pattern);
    lastPattern_ = pattern;
    lastBall_ = ball;
    ++ballCount_;
}

void WABallGroup::checkCollision(float) {
    WalkAndRunGameLayer* layer = WalkAndRunGameLayer::instance;
    WARoleSprite* hero = layer->getRoleSprite();
    if (hero->getGlRoleDead()) {
        return;
    }
    const float heroLeft = WARoleSprite::kScreenX - hero->contentSize().width * hero->scale() / 2;
    const auto balls = children();  // a copy: placing a ball again changes nothing here
    for (size_t i = 0; i < balls.size(); ++i) {
        auto* ball = static_cast<WABallSprite*>(balls[i]);
        const float now = convertToWorld(ball->position()).x;
        const float reach = ball->getActiveLength();
        // True only in the frame where the ball's right end crosses the hero's left edge, so each
        // pass scores once.
        if (ball->getPreWorldPosx() + reach >= heroLeft && now + reach < heroLeft) {
            layer->getScoreNode()->addScore(1, true);
            ball->setTarget(false);
            static_cast<WABallSprite*>(balls[(i + 1) % balls.size()])->setTarget(true);
            layer->getSceneParent()->recordPosition();
        }
        ball->setPreWorldPosx(now);
        // A ball placed again keeps its old stored position for one frame. That brings no point,
        // as its new place is far right of the hero.
        if (now + reach + kGone < 0) {
            resetBallSprite(ball);
        }
    }
}
