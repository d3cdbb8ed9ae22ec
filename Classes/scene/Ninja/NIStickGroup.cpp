/*
 * Scrolls the row and reuses its platforms. lastStick_ marks the far end, where the next one is
 * attached, while tiedStick_ is the one the hero last landed on. Placing works in the inner node's
 * own coordinates, so it does not depend on how far the group has scrolled.
 */
#include "Classes/scene/Ninja/NIStickGroup.h"

#include <cstdlib>

#include "Classes/scene/Ninja/NIRole.h"
#include "Classes/scene/Ninja/NIStick.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

bool NIStickGroup::init() {
    if (!Node::init()) {
        return false;
    }
    inner_ = engine::Node::create();
    addChild(inner_);
    for (int i = 0; i < kStickCount; ++i) {
        NIStick* stick = NIStick::create();
        inner_->addChild(stick);
        resetStickStatus(stick);
    }
    // The hero starts on the first platform without landing, so it is tied here.
    tiedStick_ = static_cast<NIStick*>(inner_->children().front());
    return true;
}

// The first platform spans the screen; later ones step up or down and carry one enemy per
// 540 units of width.
void NIStickGroup::resetStickStatus(NIStick* stick) {
    const engine::Size window = engine::director().visibleSize();
    const float base = kHeightShare * window.height;
    if (!lastStick_) {
        stick->setPosition(kFirstX, 0);
        stick->resetStatus({window.width, base}, 0);
    } else {
        // After a first platform at -100 in a window 1280 wide, the next starts at -100 + 1280 +
        // 324 = 1504.
        const float x = lastStick_->positionX() + lastStick_->getSize().width + kGap;
        const float steps[] = {0, kStep, -kStep};
        const float height = base + steps[lrand48() % 3];
        const int count = int(lrand48() % NIStick::kMaxEnemies) + 1;
        // Placed before resetStatus, which records world boxes for the platform and its enemies.
        stick->setPosition(x, 0);
        stick->resetStatus({kUnit * float(count), height}, count);
    }
    lastStick_ = stick;
}

void NIStickGroup::startRun() {
    // The group itself moves, so the scenery that the layer hangs on it scrolls along. Call
    // stopRun before starting again, or two moves would add up.
    run(engine::repeatForever(engine::moveBy(1, {-kScrollSpeed, 0})));
    scheduleUpdate();
}

void NIStickGroup::stopRun() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
}

void NIStickGroup::update(float) {
    const float width = engine::director().visibleSize().width;
    for (engine::Node* child : inner_->children()) {
        auto* stick = static_cast<NIStick*>(child);
        // The spare screen's width keeps a platform just left in place for a while, so that
        // continueGame can still bring it back.
        if (stick->getWorldBoundBox().maxX() < -width) {
            resetStickStatus(stick);
        }
    }
}

NIStick* NIStickGroup::getCurStick() const {
    for (engine::Node* child : inner_->children()) {
        auto* stick = static_cast<NIStick*>(child);
        const engine::Rect box = stick->getWorldBoundBox();
        if (box.minX() <= NIRole::kX && NIRole::kX <= box.maxX()) {
            return stick;
        }
    }
    // Reached when x 200 lies over a gap; callers must expect null.
    engine::check(false, "getCurStick");
    return nullptr;
}

// Sizes and places stay, but the enemies are drawn anew.
void NIStickGroup::refreshAllStickStatusForContinue() {
    for (engine::Node* child : inner_->children()) {
        static_cast<NIStick*>(child)->refreshStatus();
    }
}
