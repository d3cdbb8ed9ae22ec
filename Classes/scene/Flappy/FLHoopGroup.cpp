/*
 * Keeps the course supplied: each group is placed behind the latest one, and a group that has left
 * the window is taken apart and replaced by a new one. hoops_ lists the live hoops in the order
 * they were made, which is also their order along the course, and target_ moves along that list as
 * the hero passes. A hoop is at once a child of its group and an entry of hoops_, so recycling has
 * to undo both.
 */
#include "Classes/scene/Flappy/FLHoopGroup.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/Flappy/FLHoopInfoManager.h"
#include "Classes/scene/Flappy/FLHoopParentNode.h"
#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/Flappy/FLHoopSpriteFactory.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kFirstOffset = 400;  // beyond the right edge
constexpr float kFirstLength = 700;
constexpr float kStepMin = 300, kStepMax = 400;

/// lrand48 scaled onto [low, high).
float uniform(float low, float high) {
    return low + float(double(lrand48()) / 2147483648.0) * (high - low);
}

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool FLHoopGroup::init() {
    hero_ = FlappyGameLayerBase::instance ? FlappyGameLayerBase::instance->getRoleSprite() : nullptr;
    latest_ = nullptr;
    addNewHoopSprite();
    addNewHoopSprite();
    target_ = hoops_.empty() ? nullptr : hoops_.front().get();
    // The two groups above used counters 0 and 1; starting again at 0 makes the first five groups
    // come from level 0.
    counter_ = 0;
    return true;
}

void FLHoopGroup::addNewHoopSprite() {
    FLHoopInfo info = FLHoopInfoManager::getInstance()->getHoopInfo(counter_);
    // The width varies by half the spread either way: 580 with spread 29 gives 565.5 to 594.5. The
    // step runs from centre to centre, so it leaves a gap of 300 to 400 between hoops.
    float length = uniform(info.length - info.spread / 2, info.length + info.spread / 2);
    float step = uniform(length + kStepMin, length + kStepMax);
    Vec2 at{window().width + kFirstOffset, 0};
    if (latest_) {
        at = {latest_->positionX() + latest_->getLength() + kGroupGap, 0};
    } else {
        // Only the very first group gets this fixed width. The step drawn above has no effect on
        // it, since level 0 has single hoops.
        length = kFirstLength;
    }
    auto* parent = FLHoopParentNode::create();
    parent->setPosition(at);
    addChild(parent);
    for (int i = 0; i < info.count; ++i) {
        FLHoopSprite* hoop =
            FLHoopSpriteFactory::getInstance()->createHoopSpriteFromCache(FLHoopType::Horizontal);
        parent->addChild(hoop);
        hoop->refresh(length);
        hoop->setPosition(length / 2 + step * float(i), window().height / 2 + kFloatRange * uniform(0, 1));
        // Needs the hoop to be attached and placed already. The hoop comes from a cache, so its
        // previous x is set to where it stands now.
        hoop->setPreWorldPositionX(hoop->worldPosition().x);
        if (info.moving) {
            // Comes after the placing, because the float path is built around the hoop's present
            // position.
            runHoopSprite(hoop);
        }
        hoops_.emplace_back(hoop);
    }
    // Three hoops of 550 with step 900 have centres at 275, 1175 and 2075 and a length of 2 * 900
    // + 550 = 2350. adjustLinkedDoors() reads this length, so it is set first.
    parent->setLength(step * float(info.count - 1) + length);
    adjustLinkedDoors(parent);
    latest_ = parent;
    ++counter_;
}

// Goes from the start to one end, back, to the other end and back, so the loop closes where it
// began; a coin toss picks the first end. Each leg's time follows from its distance, which keeps
// the speed at 150: 300 units take 2 s.
void FLHoopGroup::runHoopSprite(FLHoopSprite* hoop) {
    Vec2 start = hoop->position();
    Vec2 a{start.x, window().height / 2 + kFloatRange}, b{start.x, window().height / 2};
    if (lrand48() % 2 == 1) {
        std::swap(a, b);
    }
    std::vector<engine::FiniteTimeAction*> legs;
    Vec2 from = start;
    for (Vec2 to : {a, start, b, start}) {
        legs.push_back(engine::moveTo((to - from).length() / kFloatSpeed, to));
        from = to;
    }
    hoop->stopActionByTag(kMoveTag);
    hoop->run(engine::repeatForever(engine::sequence(legs)), kMoveTag);
}

void FLHoopGroup::adjustLinkedDoors(FLHoopParentNode* parent) {
    for (engine::Node* child : parent->children()) {
        if (auto* hoop = dynamic_cast<FLHoopSprite*>(child)) {
            hoop->findLinkedThornGroup(parent->positionX() + parent->getLength());
        }
    }
}

void FLHoopGroup::checkHoopPosition() {
    for (engine::Node* child : children()) {
        auto* parent = static_cast<FLHoopParentNode*>(child);
        if (parent->worldPosition().x + parent->getLength() < -window().width / 2) {
            recycle(parent);
            addNewHoopSprite();
            // Stops at once, because both calls change the child list being walked. Each group
            // removed is matched by one added.
            return;
        }
    }
}

FLHoopGroup::~FLHoopGroup() {
    for (const engine::Ref<FLHoopSprite>& hoop : hoops_) {
        hoop->dropLinkedThornGroup();
    }
}

void FLHoopGroup::recycle(FLHoopParentNode* parent) {
    // Holds the group until the end of the function, while its children and then the group itself
    // are detached.
    engine::Ref<FLHoopParentNode> keep(parent);
    // A copy, since removeFromParent() takes hoops out of the list being walked.
    std::vector<engine::Node*> members(parent->children().begin(), parent->children().end());
    for (engine::Node* child : members) {
        auto* hoop = static_cast<FLHoopSprite*>(child);
        if (target_ == hoop) {
            // Cleared before the hoop leaves hoops_, so that target_ does not point to a hoop that
            // is no longer live.
            target_ = nullptr;
        }
        std::erase_if(hoops_, [hoop](const engine::Ref<FLHoopSprite>& live) { return live.get() == hoop; });
        hoop->setDead();
        hoop->removeFromParent();
    }
    parent->removeFromParent();
}

void FLHoopGroup::checkHoopsStatus() {
    std::vector<engine::Node*> parents(children().begin(), children().end());
    for (engine::Node* parent : parents) {
        for (engine::Node* child : parent->children()) {
            auto* hoop = static_cast<FLHoopSprite*>(child);
            bool before = hoop->getRolePassed();
            hoop->check(0);
            // Comparing the flag before and after the check finds the one call in which the pass
            // happens. Passing a hoop other than the target leaves the target alone.
            if (!before && hoop->getRolePassed() && hoop == target_) {
                advanceTarget(hoop);
            }
        }
    }
}

void FLHoopGroup::advanceTarget(FLHoopSprite* passed) {
    auto it = std::find_if(hoops_.begin(), hoops_.end(),
                           [passed](const engine::Ref<FLHoopSprite>& live) { return live.get() == passed; });
    // With hoops A, B and C, passing A makes B the target; passing C, or a hoop not in the list,
    // leaves none.
    target_ = it != hoops_.end() && it + 1 != hoops_.end() ? (it + 1)->get() : nullptr;
}

void FLHoopGroup::resetAllHoopStatus() {
    for (const auto& hoop : hoops_) {
        if (!hoop->getRolePassed()) {
            // The hoop's own length is handed back in, so its width is not drawn anew.
            hoop->refresh(hoop->getLength());
        }
    }
}
