/*
 * Builds the turning disc for each level and decides whether a thrown figure fits on it. The
 * holder carries the figures and the outline is the ring; they are siblings given the same turn,
 * so the label between them stays upright. startNewTurn clears and refills the holder, addNewHoop
 * adds to it and compares rotations, and endCurTurn slides the disc out and then asks the layer
 * for the next turn.
 */
#include "Classes/scene/AA2/AA2CircleNode.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/AA2/AA2GameLayer.h"
#include "Classes/scene/AA2/AA2HoopNode.h"
#include "Classes/scene/AA2/AA2Manager.h"
#include "Classes/scene/AA2/AA2RoleSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kLabelHeight = 100;
constexpr float kVarTurn = 270;  // degrees of each half of a speeding-up and slowing-down turn
constexpr float kEnterTime = 0.5f;

/// Degrees brought fully into [0, 360): the holder turns without bound either way.
float wrapDegrees(float degrees) {
    // fmod keeps the sign of its first argument: -450 gives -90, which the next line turns into
    // 270.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vec2 discCentre() {
    Size canvas = director().visibleSize();
    return {canvas.width / 2, canvas.height * 2 / 3};
}

}  // namespace

bool AA2CircleNode::init() {
    outline_ = GLShapeDrawer::drawSolidCircle(kRadius, true, 2 * std::numbers::pi_v<float>);
    addChild(outline_);
    label_ = VKLabel::create(VKLabelType::Black, kLabelHeight);
    addChild(label_);
    holder_ = GLNode::create();
    addChild(holder_);
    setPosition(discCentre());
    return true;
}

void AA2CircleNode::startNewTurn(bool animated) {
    // A slide or turn still running from the last level would otherwise add to the new one.
    stopAllActions();
    holder_->stopAllActions();
    holder_->setRotation(0);
    outline_->stopAllActions();
    label_->setNumber(AA2Manager::getInstance()->getLevel() + 1);
    AA2GkInfo info = AA2Manager::getInstance()->getCurGKInfo();
    // Drawn once and used for both nodes, since ring and figures must turn the same way.
    int direction = (lrand48() & 1) ? 1 : -1;
    runCircleAction(holder_, info.speed, info.constantSpeed, direction);
    runCircleAction(outline_, info.speed, info.constantSpeed, direction);
    holder_->removeAllChildren();
    for (int k = 0; k < info.presetCount; ++k) {
        // Six presets stand at 0, 60, 120 and so on up to 300 degrees.
        addHoopWithDegree(float(k) * 360 / float(info.presetCount));
    }
    if (!animated) {
        return;
    }
    // Holds taps back until the slide ends; the queue adds its own count for its walk, and taps
    // open when both are released.
    AA2GameLayer::instance->addBusy();
    float height = director().visibleSize().height;
    // Starts one window height above its place and comes down by the same height, so it ends
    // exactly on discCentre.
    setPosition(discCentre() + Vec2{0, height});
    run(sequence(easeBackOut(moveBy(kEnterTime, {0, -height})),
                 call([] { AA2GameLayer::instance->releaseBusy(); })));
}

void AA2CircleNode::runCircleAction(Node* node, float speed, bool constant, int direction) {
    float sign = float(direction);
    if (constant) {
        node->run(repeatForever(rotateBy(1, speed * sign)));
        return;
    }
    // Each half covers 270 degrees in the time the plain speed would need, so the average stays at
    // speed: at 140 degrees per second a half lasts about 1.93 seconds. The speed must not be
    // zero.
    float half = kVarTurn / speed;
    node->run(repeatForever(sequence(VKRotateVarBy::create(half, kVarTurn * sign, VarType::Accelerate),
                                     VKRotateVarBy::create(half, kVarTurn * sign, VarType::Decelerate))));
}

void AA2CircleNode::endCurTurn() {
    float height = director().visibleSize().height;
    run(sequence(easeBackIn(moveBy(kEnterTime, {0, height})),
                 call([] { AA2GameLayer::instance->startNewTurn(); })));
}

void AA2CircleNode::stopRotation() {
    holder_->stopAllActions();
    outline_->stopAllActions();
}

void AA2CircleNode::addHoopWithDegree(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    AA2HoopNode* hoop = AA2HoopNode::create();
    hoop->setPosition(kHoopRadius * std::cos(radians), kHoopRadius * std::sin(radians));
    // Positive rotation is clockwise while the angle runs counter-clockwise, hence the minus. At
    // 270 degrees, the bottom, this gives -360, an unturned figure hanging straight down; at 0 it
    // gives -90 and the figure points right.
    hoop->setRotation(-(degrees + 90));
    holder_->addChild(hoop);
}

bool AA2CircleNode::addNewHoop() {
    // The bottom of the disc as seen from the turned holder. With the holder at 30 degrees the
    // angle is -60, so the figure gets rotation -30, which cancels the holder's turn and leaves it
    // hanging straight down.
    addHoopWithDegree(holder_->rotation() - 90);
    const std::vector<Node*>& hoops = holder_->children();
    auto* added = static_cast<AA2HoopNode*>(hoops.back());
    AA2RoleSprite* hand = added->getHandSprite();
    // One figure's width as an angle on the circle through the tips: a width of 40 on a
    // circumference of about 2325 is about 6.2 degrees.
    float clash =
        hand->contentSize().width * hand->scaleX() / (2 * std::numbers::pi_v<float> * kTipRadius) * 360;
    float r = wrapDegrees(added->rotation());
    // The last child is the figure just added, which must not be compared with itself.
    for (size_t i = 0; i + 1 < hoops.size(); ++i) {
        float h = wrapDegrees(hoops[i]->rotation());
        float lo = std::min(r, h), hi = std::max(r, h);
        // The second test covers the gap across zero: rotations 2 and 357 differ by 355, but the
        // figures are only 5 degrees apart. A gap equal to the width counts as a clash.
        if (clash >= hi - lo || clash >= lo + 360 - hi) {
            GLViewUtil::getInstance()->shakeNode(added, GLViewUtil::kShakeForever);
            GLViewUtil::getInstance()->shakeNode(hoops[i], GLViewUtil::kShakeForever);
            return false;
        }
    }
    return true;
}
