/*
 * Sets up a round and handles it from the release of the touch until the stick lies flat.
 * Platforms are children of a holder inside the scrolling world, in the order they were placed:
 * the last is the target, the one before it carries the hero, and distances are measured from that
 * hero's platform edge. A released length comes in from the input node, is corrected near the
 * target's edges and becomes a stick that falls and then hands its tip to readyWalk().
 */
#include "Classes/scene/StickHero/StickHeroGameLayer.h"

#include <cstdint>
#include <cstdlib>

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/StickHero/SHPowerNode.h"
#include "Classes/scene/StickHero/SHSceneParent.h"
#include "Classes/scene/StickHero/SHStickNode.h"
#include "Classes/scene/StickHero/StickHeroSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"

using namespace engine;

StickHeroGameLayer* StickHeroGameLayer::instance = nullptr;

namespace {

constexpr int kWorldZ = 10, kPowerZ = 5, kHeroZ = 10, kStickZ = -1;
constexpr float kFullPercent = 100;

/// The placement's draw: the clock times the generator, as the shared random helper mixes
/// them, but from the wall clock that a run can set, so that a seed repeats its platforms.
/// Kept unsigned, so that no draw can make the remainder negative.
uint32_t placementDraw() {
    return uint32_t(wallClockMs()) * uint32_t(lrand48());
}

float canvasWidth() {
    return director().visibleSize().width;
}

}  // namespace

bool StickHeroGameLayer::init() {
    instance = this;
    GameLayerBase::init(true);
    // Reset before the first platform is created, since the constructor's count decides which one
    // gets the fixed width and no dot.
    SHStickNode::s_stageCount = 0;
    combo_ = 0;
    world_ = SHSceneParent::create();
    addChild(world_, kWorldZ);
    hero_ = StickHeroSprite::create();
    world_->addChild(hero_, kHeroZ);
    holder_ = Node::create();
    world_->addChild(holder_);
    GLGameView* view = GLGameView::create();
    world_->addChild(view);
    view->addCloud();

    SHStickNode* first = SHStickNode::create();
    first->setPosition(kEdgeX, SHStickNode::kTop);
    holder_->addChild(first);
    holder_->addChild(generateNextStickNode(kEdgeX));

    powerNode_ = SHPowerNode::create();
    addChild(powerNode_, kPowerZ);
    addScoreNode();
    addGuideLayer([] {}, true);
    return true;
}

SHStickNode* StickHeroGameLayer::generateNextStickNode(float x) {
    SHStickNode* stick = SHStickNode::create();
    auto width = int32_t(stick->getWidth());
    stick->setPosition(x + float(gapFor(placementDraw(), width) + width), SHStickNode::kTop);
    return stick;
}

int32_t StickHeroGameLayer::gapFor(uint32_t draw, int32_t width) {
    // In a window of 1080, a platform 200 wide leaves 1080 - 260 - 200 - 50 = 570, so gaps run
    // from 50 to 619 and the right edge lies at most at 260 + 619 + 200 = 1079, still on screen. A
    // range of 0 gives the least gap instead of a division by zero.
    auto range = uint32_t(int32_t(canvasWidth()) - int32_t(kEdgeX) - width - kMinGap);
    return kMinGap + int32_t(range > 0 ? draw % range : 0);
}

SHStickNode* StickHeroGameLayer::currentStick() const {
    const auto& sticks = holder_->children();
    return sticks.size() < 2 ? nullptr : static_cast<SHStickNode*>(sticks[sticks.size() - 2]);
}

SHStickNode* StickHeroGameLayer::nextStick() const {
    const auto& sticks = holder_->children();
    return sticks.empty() ? nullptr : static_cast<SHStickNode*>(sticks.back());
}

StickHeroGameLayer::Reach StickHeroGameLayer::currentReach() const {
    // With right edges at 260 and 700 and a next platform 200 wide, far is 440 and near is 240.
    // Both platforms are dereferenced, so the holder needs at least two children.
    float far = nextStick()->positionX() - currentStick()->positionX();
    return {far - nextStick()->getWidth(), far};
}

void StickHeroGameLayer::walkToNextStick(float length) {
    // Closed first, so that no second stick can be started; scrollWorld() reopens the input after
    // a good walk, continueGame() after a fall.
    powerNode_->setCanTouch(false);
    SHStickNode* cur = currentStick();
    Reach reach = currentReach();
    // With near 240 and far 440, a length of 232 becomes 245 and one of 448 becomes 445. Less the
    // 5 units behind the edge, the tips lie exactly on 240 and 440, which readyWalk() counts as
    // reached.
    if (length < reach.near && reach.near - length <= kPullRange) {
        length = reach.near + kFootBehind;
    } else if (length > reach.far && length - reach.far <= kPullRange) {
        length = reach.far + kFootBehind;
    }
    int heroId = DorvinInfoManager::getInstance()->getCurHeroId();
    FiniteTimeAction* kick = AnimManager::getInstance()->getAnimate(AnimType::Right, heroId);
    // The stick waits this long before it falls, so that the kick is over first; without an
    // animation it falls at once.
    float kickTime = kick ? kick->duration() : 0;
    StickHeroSprite* hero = hero_;
    std::vector<FiniteTimeAction*> steps;
    if (kick) {
        steps.push_back(kick);
    }
    steps.push_back(call([hero] { hero->showStandStatus(); }));
    hero_->run(sequence(steps));

    ProgressTimer* stick = SHPowerNode::createStick();
    stick->setPosition(cur->convertToLocal(SHPowerNode::kFoot));
    // As a child of the platform, the stick scrolls with it and goes when the platform is removed.
    cur->addChild(stick, kStickZ);
    stick->setPercentage(length / SHPowerNode::maxLength() * kFullPercent);
    float tip = length - kFootBehind;
    stick->run(sequence(delay(kickTime), rotateTo(kFallTime, 90),
                        call([this, stick, tip] { readyWalk(stick, tip); })));
}
