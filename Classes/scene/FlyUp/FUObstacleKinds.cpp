// The layouts and motions of the obstacle kinds. Points are in the obstacle's space, whose
// origin lies on the window's left edge at the pipes' height; pendulums and propellers hang
// from their pipe's tip, in that pipe's space.
#include <cmath>
#include <numbers>

#include "Classes/scene/FlyUp/FUFanSprite.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUObstacleParts.h"
#include "Classes/scene/FlyUp/FUSwinBall.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

using namespace fuparts;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kGlideTag = 0;

GLActionUtil& motion() {
    return *GLActionUtil::getInstance();
}

FUSwinBall* addSwinBall(GLSPrite* pipe, Vec2 tip, float scale) {
    FUSwinBall* arm = FUSwinBall::create();
    arm->setScale(scale);
    arm->setPosition(tip);
    pipe->addChild(arm);
    return arm;
}

}  // namespace

FUFanSprite* FUObstacleNode::addArm(Vec2 at, float radians, float length) {
    FUFanSprite* arm = FUFanSprite::create();
    arm->setScale(length / arm->getLength());
    arm->setPosition(at);
    arm->setArmAngle(radians);
    addChild(arm);
    return arm;
}

void FUObstacleNode::initNormal() {}

void FUObstacleNode::initLaihui() {
    // The glide places the node, so both ends keep its own height.
    const float reach = 540 - gapWidth_ / 2, y = positionY();
    motion().runSpeedSlowStraightLineRepeat(this, {-reach, y}, {reach, y}, 1.25f, oddDraw(), kGlideTag);
}

void FUObstacleNode::initShenshuo() {
    runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, 0.4f, 0);
}

void FUObstacleNode::initZhongbai() {
    adjustPipePositioin(600);
    runSwing(addSwinBall(leftPipe_, leftTip_, 0.65f), 60, 0.6f);
    runSwing(addSwinBall(rightPipe_, rightTip_, 0.65f), 60, 0.6f);
}

void FUObstacleNode::initFengshan() {
    adjustPipePositioin(550);
    const bool clockwise = oddDraw();
    FUSwinBall* left = addSwinBall(leftPipe_, leftTip_, 0.75f);
    left->runCircleAction(0, clockwise);
    addSwinBall(rightPipe_, rightTip_, 0.75f)->runCircleAction(180, clockwise);
    passHeight_ = left->getLength() + kPassAbove;
}

void FUObstacleNode::initLaihuiqiu() {
    adjustPipePositioin(600);
    const float half = ballWidth(0.6f) / 2;
    GLSPrite* ball = addBall(this, 0.6f, {centerX_, 0});
    motion().runSpeedSlowStraightLineRepeat(ball, {centerX_ - gapWidth_ / 2 + half, 0},
                                            {centerX_ + gapWidth_ / 2 - half, 0}, 0.5f, oddDraw(), kGlideTag);
}

void FUObstacleNode::initZhangji() {
    runPipesInTurn(leftPipe_, rightPipe_, gapWidth_, 0.4f, 0.8f);
}

void FUObstacleNode::initYuanquan() {
    adjustPipePositioin(650);
    FUSwinBall* propeller = FUSwinBall::create();
    propeller->setScale(gapWidth_ / 2 / propeller->getLength());
    propeller->setPosition(centerX_, 0);
    addChild(propeller);
    const float start = float(lrand48() % 360);
    propeller->runCircleAction(start, oddDraw());
    passHeight_ = propeller->getLength() + kPassAbove;
}

void FUObstacleNode::initShuanxing() {
    adjustPipePositioin(700);
    const float r = gapWidth_ / 2 - ballWidth(0.6f) / 2;
    const float angle = oddDraw() ? 120 : -120;
    for (float y : {-r, r}) {
        runCircling(addBall(this, 0.6f, {centerX_, y}), {centerX_, 0}, 0.75f, angle, 4);
    }
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

void FUObstacleNode::initZhangji02() {
    runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, 0.2f, 0.4f);
}

void FUObstacleNode::initPengzhangqiu() {
    adjustPipePositioin(700);
    GLSPrite* ball = addBall(this, 0.5f, {centerX_, 0});
    runSwelling(ball, (gapWidth_ / ball->contentSize().width - 0.5f) / 2, 0.85f);
    ball->run(engine::repeatForever(engine::rotateBy(1, 90)));
}

void FUObstacleNode::initSanxing() {
    adjustPipePositioin(750);
    const float c = gapWidth_ / 2 - ballWidth(0.5f) / 2;
    const float angle = oddDraw() ? 90 : -90;
    for (float degrees : {0.f, 120.f, 240.f}) {
        const float t = degrees * kPi / 180;
        runCircling(addBall(this, 0.5f, {centerX_ + c * std::cos(t), c * std::sin(t)}), {centerX_, 0}, 0.75f,
                    angle, 1);
    }
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

void FUObstacleNode::initShangxiaqiu() {
    const float left = centerX_ - gapWidth_ / 2 - 100, right = centerX_ + gapWidth_ / 2 + 100;
    for (float y : {200.f, -200.f}) {
        GLSPrite* ball = addBall(this, 0.6f, {centerX_, y});
        motion().runSpeedSlowStraightLineRepeat(ball, {left, y}, {right, y}, 0.9f, y > 0, kGlideTag);
    }
    passHeight_ = 400;
}

void FUObstacleNode::initLuoxuanshuanxing() {
    adjustPipePositioin(650);
    const float width = ballWidth(0.6f);
    const float c0 = centerX_ - gapWidth_ / 2 + width / 2, e = (gapWidth_ - width) / 3;
    const float angle = oddDraw() ? -180 : 180;
    runCircling(addBall(this, 0.6f, {c0, 0}), {c0 + e, 0}, 0.8f, angle, 1);
    runCircling(addBall(this, 0.6f, {c0 + 3 * e, 0}), {c0 + 2 * e, 0}, 0.8f, angle, 1);
}

// Each blade opens away from the middle line and closes again; the upper ones open upward.
void FUObstacleNode::initJiandao() {
    adjustPipePositioin(750);
    const float length = gapWidth_ / 2;
    const Vec2 left{centerX_ - length, 0}, right{centerX_ + length, 0};
    struct Blade {
        Vec2 at;
        float radians, opening;  // the opening in engine degrees
    };
    for (const Blade& b : {Blade{left, 0.15708f, -67.5f}, Blade{left, -0.15708f, 67.5f},
                           Blade{right, 3.29867f, -67.5f}, Blade{right, 2.98451f, 67.5f}}) {
        FUFanSprite* arm = addArm(b.at, b.radians, length);
        arm->getInnerNode()->run(engine::repeatForever(
            engine::sequence(engine::rotateBy(0.5f, b.opening), engine::rotateBy(0.5f, -b.opening))));
    }
}

// The two windmills mirror each other, so arms from both sides meet in the gap's centre.
void FUObstacleNode::initFenche(int arms) {
    adjustPipePositioin(arms == 2 ? 550 : 700);
    float turnTime = arms == 2 ? 1.5f : arms == 3 ? 2.0f : 2.5f;
    float sense = -1;
    if (oddDraw() && arms != 4) {
        turnTime *= 1.8f;
        sense = 1;
    }
    const float length = gapWidth_ / 2;
    for (int i = 0; i < arms; ++i) {
        const float angle = 2 * kPi * float(i) / float(arms);
        FUFanSprite* l = addArm({centerX_ - length, 0}, angle, length);
        FUFanSprite* r = addArm({centerX_ + length, 0}, kPi - angle, length);
        l->getInnerNode()->run(engine::repeatForever(engine::rotateBy(turnTime, sense * 360)));
        r->getInnerNode()->run(engine::repeatForever(engine::rotateBy(turnTime, -sense * 360)));
    }
}
