// The revive of the Ladder layer: the holes ahead fill, and a new leader drops onto the
// middle of the row where the last hero fell.
#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LADropCubeQueue.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LAScrollNode.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kFilledRows = 20;
constexpr float kDropInDelay = 0.3f;
constexpr float kDropInTime = 0.2f;
constexpr float kTouchPause = 0.5f;
constexpr int kRoleZ = 3;

}  // namespace

void LadderGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    LAFillAllEmptyPropNode::s_activate(cubeGroup_->getFirstGlRow() + kFilledRows);
    // Still set from the last hero's fall. Left on, the new leader's first landing would try to
    // replace it with a follower that doesn't exist.
    LARoleSprite::s_firstRoleDie = false;
    // Edited in place, so that the next jump starts from where the new leader stands. A row of 5
    // cubes gives column 2.
    LAPathData& newest = LARoleSprite::s_vPathDatas.back();
    newest.column = cubeGroup_->logic().getRowLength(newest.row) / 2;
    LACubeSprite* cube = cubeGroup_->getCubeSprite(newest);
    // Moves one column over, so the leader doesn't come down on a power-up.
    if (cube && cube->hasPropSprite()) {
        --newest.column;
        cube = cubeGroup_->getCubeSprite(newest);
    }
    LARoleSprite* leader = createRoleSprite();
    Vec2 stand = cubeGroup_->logic().getRolePosition(newest);
    leader->setPosition(stand + Vec2{0, LARoleSprite::kDropInHeight});
    leader->setVisible(false);
    scrollNode_->addChild(leader, kRoleZ);
    roles_[0] = leader;
    leader->run(
        sequence(delay(kDropInDelay), show(),
                 VKMoveVarBy::create(kDropInTime, {0, -LARoleSprite::kDropInHeight}, VarType::Accelerate)));
    // The drop takes 0.3 plus 0.2 seconds, as long as taps are refused, so no jump begins in
    // mid-air.
    touchEnabled_ = false;
    scheduleOnce(
        "enableTouchDelay", [this](float) { touchEnabled_ = true; }, kTouchPause);
    // Makes the next tap call resumeForRole, which sets the halted round going again.
    running_ = false;
    pendingJumps_ = 0;
    scheduleUpdate();
    // pauseGame emptied the drop queue, so it begins again with the cube under the new leader.
    if (!autoMode_ && cube) {
        dropQueue_->pushCubeSprite(cube);
    }
}
