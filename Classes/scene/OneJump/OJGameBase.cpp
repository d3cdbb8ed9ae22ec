/*
 * Runs one OneJump lane: a runner on a line of sticks, with its own touch rectangle. init builds
 * the lane; startRun then starts the line, the runner and the frame update, and stopRun ends both
 * updates and makes the lane deaf to touches. While running, the layer slides against the runner,
 * who so keeps a fixed x on the screen.
 */
#include "Classes/scene/OneJump/OJGameBase.h"

#include "Classes/scene/OneJump/OJRunner.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace {

constexpr int kLineZ = 1, kRunnerZ = 2;

}  // namespace

bool OJGameBase::init(Rect rect, bool rightToLeft, Color4B colour, int index) {
    return Layer::init() && initWithTouchRect(rect, rightToLeft, colour, index);
}

bool OJGameBase::initWithTouchRect(Rect rect, bool rightToLeft, Color4B, int index) {
    touchRect_ = rect;
    rightToLeft_ = rightToLeft;
    index_ = index;
    stopped_ = false;
    line_ = createLine(rightToLeft);
    line_->setPosition(rect.origin);
    addChild(line_, kLineZ);
    line_->initSticks(index == 0);
    runner_ = createRunner(rightToLeft);
    float x = rightToLeft ? kRunnerX : director().visibleSize().width - kRunnerX;
    runner_->setPosition({x, rect.origin.y + runnerAbove()});
    // The origin is read from the position just set, so this has to follow setPosition.
    runner_->setOriginPoint(runner_->position());
    addChild(runner_, kRunnerZ);
    line_->setRunner(runner_);
    return true;
}

void OJGameBase::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit, since the callback captures this layer.
    auto listener = director().events().addMultiTouchListener(this);
    listener->onBegan = [this](const std::vector<Touch*>& touches) { touchesBegan(touches); };
    listener->onMoved = [](const std::vector<Touch*>&) {};
    listener->onEnded = [](const std::vector<Touch*>&) {};
    listener->onCancelled = [](const std::vector<Touch*>&) {};
}

void OJGameBase::onExit() {
    director().events().removeAll(this);
    Layer::onExit();
}

void OJGameBase::touchesBegan(const std::vector<Touch*>& touches) {
    if (stopped_) {
        return;
    }
    for (Touch* touch : touches) {
        // The rectangle is compared with the touch's own location, so it does not slide along with
        // the layer. Two new touches inside it call touchInLane twice.
        if (touchRect_.contains(touch->location)) {
            touchInLane(*touch);
        }
    }
}

OJStickNodeLine* OJGameBase::createLine(bool rightToLeft) {
    return OJStickNodeLine::createWithDirection(rightToLeft);
}

OJRunner* OJGameBase::createRunner(bool rightToLeft) {
    return OJRunner::createWithDirection(rightToLeft);
}

void OJGameBase::touchInLane(const Touch&) {
    runner_->runJump();
}

void OJGameBase::startRun() {
    line_->scheduleUpdate();
    runner_->runRun();
    scheduleUpdate();
}

void OJGameBase::stopRun() {
    stopped_ = true;
    line_->unscheduleUpdate();
    unscheduleUpdate();
}

void OJGameBase::update(float) {
    float worldX = runner_->getWorldPosition().x;
    // The world x already includes the layer's shift, so only the remaining error is corrected: a
    // runner 30 too far right moves the layer 30 left.
    setPositionX(positionX() - (worldX - kRunnerX));
}
