/*
 * Moves a node along an offset while carrying its start position along with any movement made by
 * others, so that several moves can run on one node at once.
 */
#include "Classes/scene/SceneBase/VKMoveBy.h"

#include "engine/scene/Node.h"

VKMoveBy* VKMoveBy::create(float duration, engine::Vec2 offset) {
    return engine::create<VKMoveBy>(duration, offset);
}

bool VKMoveBy::init(float duration, engine::Vec2 offset) {
    initDuration(duration);
    offset_ = offset;
    return true;
}

void VKMoveBy::start(engine::Node* target) {
    IntervalAction::start(target);
    startPosition_ = lastWritten_ = target->position();
}

void VKMoveBy::update(float t) {
    if (!target_ || duration() <= 0) {
        return;
    }
    // The gap between the present and the last written position is what others added: written at
    // (50, 0) and found at (50, 5), the start shifts up by 5.
    startPosition_ += target_->position() - lastWritten_;
    lastWritten_ = startPosition_ + offset_ * t;
    target_->setPosition(lastWritten_);
}
