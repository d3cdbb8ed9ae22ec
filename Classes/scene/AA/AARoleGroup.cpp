/*
 * Keeps the row of ropes for a turn and the index of the one at the centre. The layer asks it to
 * drop that rope's figure, and the disc's verdict then either steps the row on or makes the rope's
 * number blink. The disc of the turn must exist before the row is built.
 */
#include "Classes/scene/AA/AARoleGroup.h"

#include <cstdlib>
#include <utility>

#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA/AACircleNode.h"
#include "Classes/scene/AA/AARoleRope.h"
#include "Classes/scene/AA/AARoleSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

void AARoleGroup::shuffleRoleIds(int count) {
    ids_.clear();
    for (int id = 1; id <= count; ++id) {
        ids_.push_back(id);
    }
    // Each place swaps with a random one from 0 up to itself, so every order can come up; a single
    // id stays as it is.
    for (size_t k = 1; k < ids_.size(); ++k) {
        std::swap(ids_[k], ids_[size_t(lrand48()) % (k + 1)]);
    }
}

void AARoleGroup::startNewTurn(int, bool animated) {
    shuffleRoleIds(AAAGameLayer::instance->getCircleNode()->getColorNumber());
    const engine::Size canvas = engine::director().visibleSize();
    if (holder_) {
        engine::Node* old = holder_;
        if (animated) {
            old->run(engine::sequence(engine::moveBy(kSlideTime, {canvas.width, 0}), engine::removeSelf()));
        } else {
            old->removeFromParent();
        }
    }
    current_ = 0;
    holder_ = engine::Node::create();
    addChild(holder_);
    const Vec2 place{canvas.width / 2, canvas.height - kBelowTop};
    // The new row comes in while the old one leaves, without the disc's wait, so it hangs still
    // before the disc opens taps.
    if (animated) {
        holder_->setPosition(place - Vec2{canvas.width, 0});
        holder_->run(engine::moveTo(kSlideTime, place));
    } else {
        holder_->setPosition(place);
    }
    initRoles();
}

void AARoleGroup::initRoles() {
    for (size_t i = 0; i < ids_.size(); ++i) {
        AARoleRope* rope = AARoleRope::create(ids_[i]);
        rope->setPosition(-kRopeGap * float(i), 0);
        holder_->addChild(rope);
    }
}

AARoleRope* AARoleGroup::getCurrentRope() const {
    // The index counts the holder's children, so nothing but ropes may be added there. A rope
    // stays after its figure has dropped, which keeps the index true.
    if (!holder_ || current_ >= int(holder_->children().size())) {
        return nullptr;
    }
    return static_cast<AARoleRope*>(holder_->children()[size_t(current_)]);
}

void AARoleGroup::dropCurrentRole() {
    if (AARoleRope* rope = getCurrentRope()) {
        rope->getRoleSprite()->dropToTarget();
    }
}

void AARoleGroup::readyForNextRole() {
    ++current_;
    // Rope 2 starts at -400 and reaches the centre after two steps of 200. Taps open only at the
    // end of the step.
    holder_->run(engine::sequence(engine::moveBy(kStepTime, {kRopeGap, 0}),
                                  engine::call([] { AAAGameLayer::instance->setCanTap(true); })));
}

void AARoleGroup::shakeCurrentRoleNumber() {
    if (AARoleRope* rope = getCurrentRope()) {
        GLViewUtil::getInstance()->shakeNode(rope->getNumberLabel(), GLViewUtil::kShakeForever);
    }
}
