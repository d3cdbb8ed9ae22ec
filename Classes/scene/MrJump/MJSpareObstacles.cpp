// The kinds that this build never deals out: the stage of floors and ceilings, the power-up
// over sticks, and clouds over a carpet of thorns.
#include <cmath>
#include <cstdlib>

#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

namespace {

constexpr float kSegmentWidth = 500;
constexpr float kCeilingGap = 390;
constexpr float kStickGap = 400;
constexpr float kStickWidth = 170;

float windowHeight() {
    return engine::director().visibleSize().height;
}

/// A stretched "th_ground.png" of that size with a box body, anchored at its bottom left.
GLSPrite* slab(float width, float height, int tag, float shorter) {
    auto* sprite = GLSPrite::create("th_ground.png");
    sprite->setAnchor({0, 0});
    sprite->setScale(width / sprite->contentSize().width, height / sprite->contentSize().height);
    engine::Size size = sprite->contentSize();
    // The body is sized in the picture's own units, so `shorter` is divided by the scale: at a
    // vertical scale of 2, 3 units become 1.5.
    sprite->tiePhysicsBox(kTouchableBitmask, tag, {size.width, size.height - shorter / sprite->scaleY()},
                          false);
    return sprite;
}

}  // namespace

void MJThiefObstacleNode::generateObstalces(int index) {
    // One segment up to index 10, then one to three.
    int segments = index >= 11 ? 1 + int(lrand48() % 3) : 1;
    float floor = 200 + 200 * uniform();
    float x = 0, first = floor;
    for (int i = 0; i < segments; ++i) {
        if (i > 0) {
            x += kSegmentWidth + 400 + 200 * uniform();
            float previous = floor;
            do {
                float change = 150 + 300 * uniform();
                floor = previous + ((lrand48() & 1) ? change : -change);
            } while (floor < 100 || floor + kCeilingGap > windowHeight() - 650);
        }
        // Starts kGroundY below the node and is that much taller, so its top comes out at `floor`.
        GLSPrite* ground = slab(kSegmentWidth, floor + kGroundY, kMJFloor, 3);
        ground->setPosition(x, -kGroundY);
        addChild(ground);
        // As tall as the window, so it reaches past the top edge wherever the gap of 390 ends.
        GLSPrite* ceiling = slab(kSegmentWidth, windowHeight(), kMJDeadly, 0);
        ceiling->setPosition(x, floor + kCeilingGap);
        addChild(ceiling);
    }
    setNeedReadyLength(first);
    // The last floor's height is added as room after the stage: one segment at floor 300 gives 0 +
    // 500 + 300 = 800.
    setObstacleLength(x + kSegmentWidth + floor);
}

bool MJExtremeSprite::init() {
    GLSPrite::init("mj_extreme.png");
    tiePhysicsBox(kTouchableBitmask, kMJExtreme, contentSize(), false);
    return true;
}

// Builds two deadly bars around the node's origin: the upper grows up from +200, the lower hangs
// down from -200. The node's position is therefore the centre of a 400 high opening.
bool MJStickNode::init() {
    for (float sign : {1.0f, -1.0f}) {
        auto* bar = GLSPrite::create("fl_obstacle.png");
        bar->setScale(kStickWidth / bar->contentSize().width);
        bar->setAnchor({0.5f, sign > 0 ? 0.0f : 1.0f});
        bar->setPositionY(sign * kStickGap / 2);
        bar->tiePhysicsBox(kTouchableBitmask, kMJDeadly, bar->contentSize(), false);
        addChild(bar);
    }
    return true;
}

void MJExtremeObstacleNode::generateObstalces(int index) {
    index_ = index;
    // The pickup must exist before initSticks, which sets its active length.
    extreme_ = MJExtremeSprite::create();
    extreme_->setScale(0.4f);
    extreme_->setPosition(0, 150 + 150 * uniform());
    extreme_->run(engine::repeatForever(
        engine::sequence(engine::scaleTo(0.3f, 0.4f * 1.15f), engine::scaleTo(0.3f, 0.4f))));
    addChild(extreme_);
    setNeedReadyLength(300);
    initSticks(false);
}

void MJExtremeObstacleNode::initSticks(bool moving) {
    // One or two sticks up to index 10, two to five after it.
    int count = index_ <= 10 ? 1 + int(lrand48() % 2) : 2 + int(lrand48() % 4);
    float gapY = 700 + 300 * uniform(), x = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            float previous = gapY;
            do {
                gapY = 300 + uniform() * (windowHeight() - 1150);
            } while (std::fabs(gapY - previous) > 400);
        }
        x = moving ? 1000 + 750 * float(i) : 800 + 650 * float(i);
        MJStickNode* stick = MJStickNode::create();
        stick->setPosition(x, gapY);
        addChild(stick);
        if (moving) {
            GLActionUtil::getInstance()->runUniformStraightLineFromToToFromRepeat(
                stick, {x, 200}, {x, windowHeight() - 750}, 6, -1);
        }
    }
    setObstacleLength(x + kStickGap / 2);
    // Measured from the pickup at x 0. Two still sticks end at x 1450, so the active length is
    // 1635, about 2.3 s of unlimited jumps at 700 units a second.
    extreme_->setActiveLength(x + 185);
}

// Undoes the pickup: eating it hides the sprite and turns its body off, and continuing brings both
// back so that the sticks can be tried with it again.
void MJExtremeObstacleNode::recoverForContinue() {
    extreme_->setVisible(true);
    if (extreme_->physicsBody()) {
        extreme_->physicsBody()->setEnabled(true);
    }
}

void MJCloudObstacleNode::generateObstalces(int index) {
    int count = index > 10 ? 2 + int(lrand48() % 4) : 1 + int(lrand48() % 2);
    float x = 0;
    for (int i = 0; i < count; ++i) {
        x += 450 + 200 * uniform();
        auto* cloud = GLSPrite::create("jb_cloud_1.png");
        cloud->setScaleFactorX(0.8f);
        cloud->setScaleFactorY(0.8f);
        cloud->setScale(0.75f);
        cloud->setPosition(x, 300 + 200 * uniform());
        cloud->tiePhysicsBox(kTouchableBitmask, kMJCloud, cloud->getPhysicsSizeWithScaleFactor(), false);
        addChild(cloud);
        // Kept so that recoverForContinue can reach the clouds among the other children.
        clouds_.push_back(cloud);
    }
    float length = x + 450 + 200 * uniform();
    int thorns = std::max(1, int(std::floor(length / 150)));
    // Stretches the thorns to fill the length exactly: 1000 gives 6 thorns of about 166.7 each.
    // The minimum of one keeps the division from meeting zero.
    float width = length / float(thorns);
    for (int i = 0; i < thorns; ++i) {
        MJThornSprite* thorn = MJThornSprite::create();
        thorn->setScale(width / thorn->contentSize().width);
        // Thorns are placed by their centre, so half the scaled height sets the base on the node's
        // zero line.
        thorn->setPosition(width * (float(i) + 0.5f), thorn->contentSize().height * thorn->scale() / 2);
        addChild(thorn);
    }
    setObstacleLength(length);
}

// A cloud loses its body after one bounce; this makes every cloud of the obstacle usable again.
void MJCloudObstacleNode::recoverForContinue() {
    for (GLSPrite* cloud : clouds_) {
        if (cloud->physicsBody()) {
            cloud->physicsBody()->setEnabled(true);
        }
    }
}
