/*
 * Reuses a fixed ring of pairs. placeNext puts a pair in the next free slot and counts it in
 * placed_; front_ walks round the ring, so it marks the pair placed longest ago. update recycles
 * at most one pair a frame, then updates every group.
 */
#include "Classes/scene/SceneBase/GLThornList.h"

#include "Classes/scene/SceneBase/GLThornGroup.h"
#include "engine/core/Director.h"

namespace {

constexpr float kRecycleWindows = 3;  // how far off to the left the front pair goes

}  // namespace

bool GLThornList::init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
    for (int i = 0; i < kGroupCount; ++i) {
        GLThornGroup* group = GLThornGroup::create(top, bottom);
        addChild(group);
        groups_.emplace_back(group);
        placeNext(group);
    }
    scheduleUpdate();
    return true;
}

GLThornGroup* GLThornList::getThornGroup(int i) const {
    // The second modulo handles negatives: -1 gives (-1 + 110) % 110 = 109.
    return groups_[size_t((i % kGroupCount + kGroupCount) % kGroupCount)];
}

void GLThornList::placeNext(GLThornGroup* group) {
    // The first pair stands at 60, the next at 180. refresh must follow, as it copies this x to
    // the thorns.
    group->setPosition((float(placed_) + 0.5f) * spacing_, 0);
    ++placed_;
    group->refresh();
}

void GLThornList::update(float dt) {
    GLThornGroup* front = groups_[size_t(front_)];
    if (front->worldPosition().x <= -kRecycleWindows * engine::director().visibleSize().width) {
        placeNext(front);
        front_ = (front_ + 1) % kGroupCount;
    }
    for (const auto& group : groups_) {
        group->update(dt);
    }
}
