/*
 * Moves the heroes of the queue from cube to cube. For each queue jump the leader picks a target
 * and appends it to the shared path, and the followers read theirs a fixed distance from the
 * path's end, so the leader must go first. A shared counter finds the last hero to land, and that
 * landing scores, replaces a fallen leader and starts or allows the next jump. A leader that hits
 * a hole falls instead, which ends the game when nobody follows.
 */
#include "Classes/scene/Ladder/LARoleSprite.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LADropCubeQueue.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LAScrollNode.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/SceneBase/VKParabola.h"
#include "engine/actions/Actions.h"

using namespace engine;

std::vector<LAPathData> LARoleSprite::s_vPathDatas;
LADirection LARoleSprite::s_direction = LADirection::Right;
bool LARoleSprite::s_firstRoleDie = false;
int LARoleSprite::s_jumpingSuccessRoleNumber = 0;

namespace {

constexpr float kApexAbove = 30;  // over the higher end of the jump
constexpr int kFallLengths = 3;   // a fall goes on along the curve for twice the jump
constexpr float kBehindCubesDelay = 0.3f;
constexpr int kBehindCubesZ = 1;

LadderGameLayerBase* layer() {
    return LadderGameLayerBase::instance;
}
const LALogicUtil& logic() {
    return layer()->getCubeGroup()->logic();
}

// A follower can reach back past the start of a short path; the clamp then gives it the starting
// entry.
const LAPathData& pathEntry(int index) {
    return LARoleSprite::s_vPathDatas[size_t(std::max(index, 0))];
}

}  // namespace

bool LARoleSprite::init(float height) {
    if (!GLRoleSprite::init(AnimType::LeftUp, height, 1)) {
        return false;
    }
    setAnchor({0.5f, 0});
    return true;
}

// The path is never left empty, because the leader derives each target from its last entry. The
// direction starts as Right, and in automatic mode the tap that starts the game flips it first, so
// the first jump goes left.
void LARoleSprite::resetDatas() {
    s_vPathDatas.assign(1, LAPathData{0, 2, 1, LADirection::Left});
    s_firstRoleDie = false;
    s_direction = LADirection::Right;
    s_jumpingSuccessRoleNumber = 0;
}

void LARoleSprite::changeDirection() {
    s_direction = s_direction == LADirection::Left ? LADirection::Right : LADirection::Left;
}

bool LARoleSprite::isLastOne() const {
    return queueIndex_ + 1 == layer()->getQueueRoleNumber();
}

LARoleSprite::Target LARoleSprite::loadNextPathData(bool retry) {
    int count = int(s_vPathDatas.size());
    if (!isLeader()) {
        // The leader has already appended its target. With six entries, follower 1 takes index 4
        // and follower 2 index 3, cubes the leader has landed on, so these jumps never fail.
        return {pathEntry(count - 1 - queueIndex_), true};
    }
    LACubeGroup* cubes = layer()->getCubeGroup();
    LAPathData last = s_vPathDatas.back();
    if (LARunAutoPropNode::isAutoJumpingRow(last.row) && last.row + 1 <= cubes->getLastGlRow()) {
        LAPathData guided = cubes->getGuidedPathData(last.row + 1);
        // Kept in step with the guided path, so that steering goes on from there when the
        // automatic jumps end.
        s_direction = guided.direction;
        s_vPathDatas.push_back(guided);
        return {guided, !cubes->isEmptyCube(guided)};
    }
    int steps = 1;
    LADirection direction = s_direction;
    if (retry) {
        // The entry of the hole is replaced, not kept, so no follower is led into it. A failed
        // jump of 1 step becomes one of 2 steps in the same direction, measured from the entry
        // before the hole.
        steps = last.steps + 1;
        direction = last.direction;
        s_vPathDatas.pop_back();
        last = s_vPathDatas.back();
    } else if (LATwoStepPropNode::isActive()) {
        // Used up by this one jump.
        LATwoStepPropNode::disActive();
        steps = 2;
    }
    LAPathData target = logic().getNextPathData(last, direction, steps);
    s_vPathDatas.push_back(target);
    return {target, !cubes->isEmptyCube(target)};
}

void LARoleSprite::jumpToNextCube(bool retry) {
    Target target = loadNextPathData(retry);
    bool left = target.data.direction == LADirection::Left;
    setFlippedX(!left);
    Vec2 point = logic().getRolePosition(target.data);
    std::vector<FiniteTimeAction*> steps;
    if (newRoleCount_ > 0) {
        // A hero added to slot 2 starts with a count of 2: it sits out one queue jump unseen and
        // drops in on the next. Returning here also keeps it out of the landing counter.
        if (--newRoleCount_ > 0) {
            return;
        }
        setPosition(point + Vec2{0, kDropInHeight});
        setVisible(true);
        steps.push_back(VKMoveVarBy::create(kJumpTime, {0, -kDropInHeight}, VarType::Accelerate));
    } else {
        // Snaps to the entry before the target, so small errors don't add up. With six entries the
        // leader starts from index 4 and follower 1 from index 3.
        setPosition(logic().getRolePosition(pathEntry(int(s_vPathDatas.size()) - queueIndex_ - 2)));
        steps.push_back(moveAction(point, target.lands));
    }
    if (target.lands) {
        ++s_jumpingSuccessRoleNumber;
        if (LACubeSprite* cube = layer()->getCubeGroup()->getCubeSprite(target.data)) {
            cube->willBeVisited(isLeader(), kJumpTime, left);
        }
        steps.push_back(call([this] { jumpSuccessEnd(); }));
        if (isLeader()) {
            bool leftward = s_direction == LADirection::Left;
            playSoundDelay(kJumpTime, int(leftward ? EffectType::LaLeft : EffectType::LaRight));
        }
    } else {
        jumpFailAction(steps);
        playSoundDelay(kJumpTime, int(EffectType::LaDrop));
    }
    if (!layer()->getAutoMode()) {
        // The scroll node sinks by as much as the hero rises, in the same time, which keeps the
        // hero level on the screen.
        layer()->getScrollNode()->run(moveBy(kJumpTime, {0, -(point.y - positionY())}));
    }
    jumping_ = true;
    run(sequence(steps), kMoveTag);
}

FiniteTimeAction* LARoleSprite::moveAction(Vec2 target, bool lands) {
    Vec2 offset = target - position();
    // The apex is measured from the start: a rise of 100 gives 130.
    return VKParabola::create(kJumpTime, offset, offset.y + kApexAbove, lands ? 1 : kFallLengths);
}

void LARoleSprite::jumpSuccessEnd() {
    // With three heroes the count goes from 3 to 0, and only the last landing gets past this line,
    // so a queue jump scores once.
    if (--s_jumpingSuccessRoleNumber > 0) {
        return;
    }
    LadderGameLayerBase* game = layer();
    game->getScoreNode()->addScore(1, false);
    bool retry = false;
    if (s_firstRoleDie) {
        s_firstRoleDie = false;
        game->adjustRoleQueuesWhenTheFirstRoleDie();
        retry = true;
    }
    if (game->getAutoMode()) {
        game->rolesJump(retry);
        return;
    }
    const LAPathData& newest = s_vPathDatas.back();
    game->getDropCubeQueue()->pushCubeSprite(game->getCubeGroup()->getCubeSprite(newest));
    if (LATwoStepPropNode::isActive() || LARunAutoPropNode::isAutoJumpingRow(newest.row)) {
        game->rolesJump(retry);
        return;
    }
    if (LARoleSprite* leader = game->getRoleSprite(0)) {
        // Must come before rolesJumpEnd, which may start the waiting jump and set the flag again;
        // cleared afterwards, it would mark a hero in mid-jump as idle.
        leader->setJumping(false);
    }
    game->rolesJumpEnd();
}

void LARoleSprite::jumpFailAction(std::vector<FiniteTimeAction*>& steps) {
    // Raised when the jump starts, so that it is already set when the followers land.
    s_firstRoleDie = true;
    scheduleOnce(
        "changeDropStatus", [this](float) { changeDropStatus(); }, kBehindCubesDelay);
    bool onlyHero = layer()->getRoleSprite(1) == nullptr;
    if (onlyHero) {
        layer()->pauseGame();
    }
    // Whether this is the only hero is settled now, because the slots may have shifted by the time
    // the fall ends.
    steps.push_back(call([this, onlyHero] { jumpFailEnd(onlyHero); }));
}

void LARoleSprite::jumpFailEnd(bool onlyHero) {
    LadderGameLayerBase* game = layer();
    // Finds nothing to clear if a follower has already taken over the slot. The layer is fetched
    // before removeFromParent, which may destroy this hero.
    game->clearRoleSlot(this);
    removeFromParent();
    if (onlyHero) {
        game->gameOver(0);
    }
}

void LARoleSprite::playSoundDelay(float wait, int effect) {
    run(sequence(delay(wait),
                 call([effect] { MusicManager::getInstance()->playEffect(EffectType(effect)); })));
}

void LARoleSprite::changeDropStatus() {
    // Heroes sit at z 3 and the cubes at z 2 in the scroll node, so from here on the fall passes
    // behind the cubes.
    setLocalZ(kBehindCubesZ);
}
