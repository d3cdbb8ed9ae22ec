/*
 * Runs a round over two lanes: init builds them, the guide layer's callback starts them, and a
 * contact between a runner and a box stops both. The runner's fall ends in dropComplete, which
 * pauses the game and calls gameOver; after a delay the lanes are removed and the base class takes
 * over. continueGame builds new lanes, so the old ones must be gone by then.
 */
#include "Classes/scene/OneJump/OneJumpGameLayer.h"

#include <cstdlib>

#include "Classes/scene/OneJump/OJGameBase.h"
#include "Classes/scene/OneJump/OJRunner.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

OneJumpGameLayer* OneJumpGameLayer::instance = nullptr;

namespace {

constexpr int kStickKinds = 4;
constexpr Color4B kWhite{255, 255, 255, 255};

int drawStickKind() {
    return int(lrand48() % kStickKinds) + 1;
}

}  // namespace

bool OneJumpGameLayer::init() {
    instance = this;
    GameLayerBase::init(true);
    dropCount_ = 0;
    stickTypes_[0] = drawStickKind();
    // Draws again until the second kind differs from the first; both lie in 1 to 4.
    do {
        stickTypes_[1] = drawStickKind();
    } while (stickTypes_[1] == stickTypes_[0]);
    initTwoGameBases();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void OneJumpGameLayer::initTwoGameBases() {
    Size size = director().visibleSize();
    // The lanes share what is left above the bottom strip: a height of 1920 gives 825 each, the
    // lower from 270 to 1095 and the upper from there to 1920.
    float h = (size.height - kBottomStrip) / 2;
    upper_ = createLane({0, kBottomStrip + h, size.width, h}, 0);
    lower_ = createLane({0, kBottomStrip, size.width, h}, 1);
    addChild(upper_);
    addChild(lower_);
}

OJGameBase* OneJumpGameLayer::createLane(Rect rect, int index) {
    return OJGameBase::create(rect, true, kWhite, index);
}

void OneJumpGameLayer::startGame() {
    GameLayerBase::startGame();
    getGameSpeedController()->startChangeSpeed(kTargetSpeed, kRampTime, true, nullptr);
    startRun();
}

void OneJumpGameLayer::startRun() {
    upper_->startRun();
    lower_->startRun();
}

void OneJumpGameLayer::stopRun() {
    upper_->stopRun();
    lower_->stopRun();
}

void OneJumpGameLayer::dealWithPhysicsNode(Node* self, Node* other) {
    if (self->tag() != kHeroTag || other->tag() != kHazardTag) {
        return;
    }
    auto* runner = dynamic_cast<OJRunner*>(self);
    // A runner already marked dead is not dropped again, but the lanes are stopped either way.
    if (runner && !runner->getGlRoleDead()) {
        runner->runDrop();
    }
    stopRun();
}

void OneJumpGameLayer::dropComplete() {
    ++dropCount_;
    // Both runners may be falling at once. Each landing is counted, but one that comes while the
    // game is paused does not end the round again.
    if (getGamePause()) {
        return;
    }
    pauseGame();
    gameOver();
}

void OneJumpGameLayer::gameOver() {
    getGameSpeedController()->setPaused(true);
    run(sequence(delay(kOverDelay), call([this] {
                     removeLanes();
                     GameLayerBase::gameOver(0);
                 })));
}

void OneJumpGameLayer::removeLanes() {
    if (upper_) {
        upper_->removeFromParent();
    }
    if (lower_) {
        lower_->removeFromParent();
    }
    // The layer's children are gone, so the pointers are cleared; a repeated call then finds
    // nothing to remove.
    upper_ = lower_ = nullptr;
}

void OneJumpGameLayer::continueGame() {
    GameLayerBase::continueGame();
    initTwoGameBases();
    startRun();
    getGameSpeedController()->setPaused(false);
}
