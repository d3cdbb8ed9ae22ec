/*
 * Lets queued cubes fall one at a time from a timer, and ends the round when the leader is
 * standing on the one that falls. Each entry is judged against the newest row of the shared hero
 * path when its turn comes. An entry that is taken out is used up, even if its cube turns out not
 * to fall.
 */
#include "Classes/scene/Ladder/LADropCubeQueue.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

void LADropCubeQueue::pushCubeSprite(LACubeSprite* cube) {
    if (cube) {
        cubes_.push_back({Ref<LACubeSprite>(cube), cube->getGlRow()});
    }
}

void LADropCubeQueue::startDropCubeSprites() {
    dropping_ = true;
    schedule(&LADropCubeQueue::updateDropCubeSprite, kInterval, kRepeatForever, kHeadStart);
}

void LADropCubeQueue::stopDropCubeSprites() {
    dropping_ = false;
    unschedule(&LADropCubeQueue::updateDropCubeSprite);
}

void LADropCubeQueue::updateDropCubeSprite(float) {
    if (cubes_.empty() || LARoleSprite::s_vPathDatas.empty()) {
        return;
    }
    // The copy holds its own reference, so the cube outlives the removal from the queue.
    Entry entry = cubes_.front();
    cubes_.pop_front();
    int newestRow = LARoleSprite::s_vPathDatas.back().row;
    // A cube queued in row 12 and since moved to row 42 no longer matches its entry and must not
    // fall.
    if (entry.cube->getGlRow() != entry.row || entry.row > newestRow) {
        return;  // recycled to another row since it was queued, or not yet behind the hero
    }
    LadderGameLayerBase* layer = LadderGameLayerBase::instance;
    LARoleSprite* leader = layer ? layer->getRoleSprite(0) : nullptr;
    // A leader in mid-jump is spared, and the cube falls alone.
    if (leader && !leader->getJumping() && entry.row == newestRow) {
        // As a child of the cube the leader is carried down by its fall. The slot is cleared, the
        // leader removed and the game ended only when the fall is over.
        GLViewUtil::getInstance()->changeParent(leader, entry.cube.get());
        layer->pauseGame();
        MusicManager::getInstance()->playEffect(EffectType::LaDrop);
        dropObject(entry.cube.get(), [layer, leader] {
            layer->clearRoleSlot(leader);
            leader->removeFromParent();
            layer->gameOver(0);
        });
        return;
    }
    dropObject(entry.cube.get(), nullptr);
}

void LADropCubeQueue::dropObject(Node* node, std::function<void()> done) {
    // The fall covers one full visible height, whatever the screen size.
    float height = director().visibleSize().height;
    FiniteTimeAction* fall = VKMoveVarBy::create(kDropTime, {0, -height}, VarType::Accelerate);
    node->run(done ? sequence(fall, call(std::move(done))) : fall);
}
