/*
 * Keeps a queue of tubes, lowest first, where the second is the target. init fills it, start
 * readies the target, and readyForNextPipe drops the front, appends a tube and readies the new
 * second. Heights come from counter_, which goes on growing when tubes are dropped, so the column
 * keeps climbing.
 */
#include "Classes/scene/CatGame/CGPipeGroup.h"

#include "Classes/scene/CatGame/CGPipeSprite.h"
#include "Classes/scene/CatGame/CGPipeSpriteManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kFirstY = 500;
constexpr int kStillKind = 1;

}  // namespace

float CGPipeGroup::spacing() {
    return director().visibleSize().height / 2 + 50;
}

bool CGPipeGroup::init() {
    counter_ = 0;
    for (int i = 0; i < 3; ++i) {
        addNewPipeSprite();
    }
    return true;
}

CGPipeGroup::~CGPipeGroup() {
    for (CGPipeSprite* tube : pipes_) {
        tube->release();
    }
}

void CGPipeGroup::addNewPipeSprite() {
    // In a window 1000 high the spacing is 550, so the tube made at counter_ 2 has y = 1600.
    Vec2 position{director().visibleSize().width / 2, spacing() * float(counter_) + kFirstY};
    CGPipeSpriteManager* manager = CGPipeSpriteManager::getInstance();
    CGPipeSprite* tube = pipes_.empty() ? manager->create(kStillKind) : manager->createRand(counter_);
    // counter_ stays as it was, so the next tube made takes this place and leaves no gap.
    if (!tube) {
        return;
    }
    addChild(tube);
    // The home position must be set before showAction, since many kinds build their motion from
    // it.
    tube->initPosition(position);
    tube->showAction();
    pipes_.push_back(tube);
    // A reference of the queue's own, given back in readyForNextPipe or in the destructor.
    tube->retain();
    ++counter_;
}

void CGPipeGroup::start() {
    showTargetPipeAction();
}

void CGPipeGroup::showTargetPipeAction() {
    if (CGPipeSprite* target = getSecondPipe()) {
        target->activeAsTarget();
    }
}

void CGPipeGroup::readyForNextPipe() {
    if (pipes_.empty()) {
        return;
    }
    CGPipeSprite* lowest = pipes_.front();
    pipes_.erase(pipes_.begin());
    lowest->removeFromParent();
    lowest->release();
    addNewPipeSprite();
    showTargetPipeAction();
}

void CGPipeGroup::showStatusBeforeRoleRelive() {
    if (CGPipeSprite* first = getFirstPipe()) {
        first->resetStatusBeforeRoleRelive();
    }
}

CGPipeSprite* CGPipeGroup::getFirstPipe() const {
    return pipes_.empty() ? nullptr : pipes_.front();
}

CGPipeSprite* CGPipeGroup::getSecondPipe() const {
    if (!check(pipes_.size() >= 2, "getSecondPipe")) {
        return nullptr;
    }
    return pipes_[1];
}
