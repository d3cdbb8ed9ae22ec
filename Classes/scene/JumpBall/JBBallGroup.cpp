/*
 * Stacks the clouds once and then keeps reusing them. Positions chain through last_:
 * resetPosition() measures from the cloud placed before and then makes the new one the reference,
 * so the column grows upwards. After start(), a check in each frame sends clouds from under the
 * screen back to the top.
 */
#include "Classes/scene/JumpBall/JBBallGroup.h"

#include <cstdlib>

#include "Classes/scene/JumpBall/JBBallSprite.h"
#include "engine/core/Director.h"

namespace {

float fraction() {
    return float(double(lrand48()) / 2147483648.0);
}

}  // namespace

bool JBBallGroup::init() {
    holder_ = engine::Node::create();
    addChild(holder_);
    last_ = nullptr;
    for (int i = 0; i < kBallCount; ++i) {
        JBBallSprite* ball = JBBallSprite::create();
        holder_->addChild(ball);
        resetPosition(ball);
    }
    return true;
}

void JBBallGroup::start() {
    schedule(&JBBallGroup::checkCollision, engine::kFrameTime);
}

void JBBallGroup::resetPosition(JBBallSprite* ball) {
    float y = kFirstY;
    // Null for the first cloud, which therefore sits at 1100. After that a draw of 0 gives 500
    // above the last one, and 0.5 gives 600.
    if (last_) {
        y = last_->positionY() + kSpacing + (2 * kSpacingSpread * fraction() - kSpacingSpread);
    }
    float width = engine::director().visibleSize().width;
    float x = kSideMargin + (width - 2 * kSideMargin) * fraction();
    ball->setPosition(x, y);
    ball->setLive();
    last_ = ball;
}

void JBBallGroup::checkCollision(float) {
    for (engine::Node* node : holder_->children()) {
        auto* ball = static_cast<JBBallSprite*>(node);
        if (ball->getWorldBoundBox(false).maxY() < 0) {
            resetPosition(ball);
        }
    }
}

float JBBallGroup::resetBallsForContinue(float heroY) {
    for (engine::Node* node : holder_->children()) {
        if (node->positionY() < heroY) {
            resetPosition(static_cast<JBBallSprite*>(node));
        }
    }
    // -1 means no cloud seen yet, so an empty holder returns it.
    float lowest = -1;
    for (engine::Node* node : holder_->children()) {
        if (lowest < 0 || node->positionY() < lowest) {
            lowest = node->positionY();
        }
    }
    return lowest;
}
