// The FlyUp obstacle kinds of its own: the sliding pair, the scissors and the windmills.
// Points are in the obstacle's space, whose origin lies on the window's left edge at the
// pipes' height.
#include <numbers>

#include "Classes/scene/Climb/ClimbParts.h"
#include "Classes/scene/FlyUp/FUFanSprite.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

using namespace climbparts;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

FUFanSprite* FUObstacleNode::addArm(Vec2 at, float radians, float length) {
    FUFanSprite* arm = FUFanSprite::create();
    arm->setScale(length / arm->getLength());
    arm->setPosition(at);
    arm->setArmAngle(radians);
    addChild(arm);
    return arm;
}

void FUObstacleNode::initLaihui() {
    // The glide places the node, so both ends keep its own height.
    const float reach = 540 - gapWidth_ / 2, y = positionY();
    motion().runSpeedSlowStraightLineRepeat(this, {-reach, y}, {reach, y}, 1.25f, oddDraw(), kGlideTag);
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
