/*
 * Builds a closed column of bricks and opens a window in it by lifting all bricks above some point
 * by the same step. init() stacks the column and resetStataus() then opens it at a random height,
 * so init() has to come first. movingIndex_ and downward_ together record the window's place:
 * going up, the index is the highest brick still down; going down, it is the lowest one lifted.
 */
#include "Classes/scene/Relay/RGBricksNode.h"

#include <cstdlib>

#include "Classes/MusicManager.h"
#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kWindow = 450;
constexpr int kNoSoundEffect = -1;

}  // namespace

bool RGBricksNode::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::Node);
    addBrickBatchNode(this);
    const float u = relay::unit();
    for (int i = 0; i < kBricks; ++i) {
        RGBrickSprite* brick = RGBrickSprite::create({4 * u, u}, RGBrickSprite::pictureFor(i));
        brick->setIndex(i);
        brick->setPosition(2 * u, (float(i) + 0.5f) * u);
        brick->setLocalZ(i);
        addBrick(brick);
    }
    step_ = kWindow - u;
    movingIndex_ = kBricks - 1;
    setContentRect({0, 0, 4 * u, kBricks * u + step_});
    return true;
}

void RGBricksNode::resetStataus() {
    RGBricksBaseNode::resetStataus();
    initBricksOrder();
}

// Lifting the top k bricks opens the window with 20 - k bricks below it.
void RGBricksNode::initBricksOrder() {
    // From 1 to 19, so at least one brick is lifted and at least one stays down. With 5, bricks 19
    // to 15 go up, the index ends at 14 and the window opens at 15 u.
    const int lifted = 1 + int(lrand48() % (kBricks - 1));
    for (int i = 0; i < lifted; ++i) {
        goingUp(false);
    }
    downward_ = (lrand48() & 1) == 0;
    // The first brick to lower is the one lifted last, just above the index.
    if (downward_) {
        ++movingIndex_;
    }
}

void RGBricksNode::moveBrick(int index, float dy, bool animated) {
    if (index < 0 || index >= int(getBricks().size())) {
        return;
    }
    RGBrickSprite* brick = getBricks()[size_t(index)];
    if (!animated) {
        brick->setPositionY(brick->positionY() + dy);
        return;
    }
    brick->run(engine::sequence(VKMoveVarBy::create(kStepTime, {0, dy}, VarType::Accelerate),
                                engine::call([this] {
                                    if (getVisiting()) {
                                        playSound(kNoSoundEffect);
                                    }
                                }),
                                engine::call([this] { goingActionEnd(); })));
}

void RGBricksNode::goingUp(bool animated) {
    moveBrick(movingIndex_, step_, animated);
    --movingIndex_;
}

void RGBricksNode::goingDown(bool animated) {
    moveBrick(movingIndex_, -step_, animated);
    ++movingIndex_;
}

void RGBricksNode::startGo() {
    // Clears a running timer first, so that repeated starts leave a single one.
    stopGo();
    schedule(
        "updateGoing", [this](float dt) { updateGoing(dt); }, kGoInterval);
}

void RGBricksNode::stopGo() {
    unschedule("updateGoing");
}

// At either end of the column the window turns back.
void RGBricksNode::updateGoing(float) {
    // At -1 every brick is up, so brick 0 comes down first; at 20 all are down and brick 19 goes
    // up first.
    if (movingIndex_ == -1) {
        movingIndex_ = 0;
        downward_ = true;
    } else if (movingIndex_ == kBricks) {
        movingIndex_ = kBricks - 1;
        downward_ = false;
    }
    if (downward_) {
        goingDown(true);
    } else {
        goingUp(true);
    }
}

void RGBricksNode::playSound(int effect) {
    MusicManager::getInstance()->playEffect(EffectType(effect));
}
