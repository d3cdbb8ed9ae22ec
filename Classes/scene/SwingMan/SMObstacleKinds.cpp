// The layouts and motions of the SwingMan obstacle kinds: the FlyUp ones, slower, around the
// drawn gap's centre, and one of its own whose pipes glide up and down. Points are in the
// obstacle's space; pendulums and propellers hang from their pipe's tip, in that pipe's space.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/FlyUp/FUObstacleParts.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMSwinBall.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

using namespace fuparts;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kGlideTag = 0;

GLActionUtil& motion() {
    return *GLActionUtil::getInstance();
}

SMSwinBall* addSwinBall(GLSPrite* pipe, Vec2 tip, float scale) {
    SMSwinBall* arm = SMSwinBall::create();
    arm->setScale(scale);
    arm->setPosition(tip);
    pipe->addChild(arm);
    return arm;
}

}  // namespace

void SMObstacleNode::initNormal() {}

void SMObstacleNode::initLaihui() {
    // The glide places the node, so both ends keep its own height.
    const float reach = centerX_ - gapWidth_ / 2, y = positionY();
    motion().runSpeedSlowStraightLineRepeat(this, {-reach, y}, {reach, y}, 1.5f, oddDraw(), kGlideTag);
}

void SMObstacleNode::initShenshuo() {
    runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, 0.5f, 0);
}

// Both pendulums start hanging straight down and swing in step.
void SMObstacleNode::initZhongbai() {
    adjustPipePositioin(600);
    runSwing(addSwinBall(leftPipe_, leftTip_, 0.65f), 45, 0.75f);
    runSwing(addSwinBall(rightPipe_, rightTip_, 0.65f), 45, 0.75f);
}

void SMObstacleNode::initFengshan() {
    adjustPipePositioin(550);
    const bool clockwise = oddDraw();
    SMSwinBall* left = addSwinBall(leftPipe_, leftTip_, 0.75f);
    left->runCircleAction(0, clockwise);
    addSwinBall(rightPipe_, rightTip_, 0.75f)->runCircleAction(180, clockwise);
    passHeight_ = left->getLength() + kPassAbove;
}

void SMObstacleNode::initLaihuiqiu() {
    adjustPipePositioin(600);
    const float half = ballWidth(0.6f) / 2;
    GLSPrite* ball = addBall(this, 0.6f, {centerX_, 0});
    motion().runSpeedSlowStraightLineRepeat(ball, {centerX_ - gapWidth_ / 2 + half, 0},
                                            {centerX_ + gapWidth_ / 2 - half, 0}, 0.7f, oddDraw(), kGlideTag);
}

void SMObstacleNode::initZhangji() {
    runPipesInTurn(leftPipe_, rightPipe_, gapWidth_, 0.5f, 1);
}

void SMObstacleNode::initYuanquan() {
    adjustPipePositioin(650);
    SMSwinBall* propeller = SMSwinBall::create();
    propeller->setScale(gapWidth_ / 2 / propeller->getLength());
    propeller->setPosition(centerX_, 0);
    addChild(propeller);
    const float start = float(lrand48() % 360);
    propeller->runCircleAction(start, oddDraw());
    passHeight_ = propeller->getLength() + kPassAbove;
}

void SMObstacleNode::initShuanxing() {
    adjustPipePositioin(700);
    const float r = gapWidth_ / 2 - ballWidth(0.6f) / 2;
    const float angle = oddDraw() ? 120 : -120;
    for (float y : {-r, r}) {
        runCircling(addBall(this, 0.6f, {centerX_, y}), {centerX_, 0}, 1, angle, 4);
    }
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

void SMObstacleNode::initZhangji02() {
    runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, 0.25f, 0.5f);
}

// The pipes glide up and down by 250 about their places, in opposite directions.
void SMObstacleNode::initShangxia() {
    adjustPipePositioin(200);
    const float reach = 250;
    for (GLSPrite* pipe : {leftPipe_, rightPipe_}) {
        const float x = pipe->positionX(), sense = pipe == leftPipe_ ? 1 : -1;
        motion().runSpeedSlowStraightLineRepeat(pipe, {x, sense * reach}, {x, -sense * reach}, 1.5f, false,
                                                kGlideTag);
    }
    passHeight_ += reach;
}

void SMObstacleNode::initPengzhangqiu() {
    adjustPipePositioin(700);
    GLSPrite* ball = addBall(this, 0.5f, {centerX_, 0});
    runSwelling(ball, (gapWidth_ / ball->contentSize().width - 0.5f) / 2, 0.85f);
    ball->run(engine::repeatForever(engine::rotateBy(1, 90)));
}

void SMObstacleNode::initSanxing() {
    adjustPipePositioin(750);
    const float c = gapWidth_ / 2 - ballWidth(0.5f) / 2;
    const float angle = oddDraw() ? 90 : -90;
    for (float degrees : {0.f, 120.f, 240.f}) {
        const float t = degrees * kPi / 180;
        runCircling(addBall(this, 0.5f, {centerX_ + c * std::cos(t), c * std::sin(t)}), {centerX_, 0}, 1,
                    angle, 1);
    }
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

void SMObstacleNode::initShangxiaqiu() {
    const float left = centerX_ - gapWidth_ / 2 - 100, right = centerX_ + gapWidth_ / 2 + 100;
    for (float y : {200.f, -200.f}) {
        GLSPrite* ball = addBall(this, 0.6f, {centerX_, y});
        motion().runSpeedSlowStraightLineRepeat(ball, {left, y}, {right, y}, 1.25f, y > 0, kGlideTag);
    }
    passHeight_ = 400;
}

void SMObstacleNode::initLuoxuanshuanxing() {
    adjustPipePositioin(650);
    const float width = ballWidth(0.6f);
    const float c0 = centerX_ - gapWidth_ / 2 + width / 2, e = (gapWidth_ - width) / 3;
    const float angle = oddDraw() ? -180 : 180;
    runCircling(addBall(this, 0.6f, {c0, 0}), {c0 + e, 0}, 1, angle, 1);
    runCircling(addBall(this, 0.6f, {c0 + 3 * e, 0}), {c0 + 2 * e, 0}, 1, angle, 1);
}
