/*
 * Moves the hero by directions, which wait in a queue while a jump is under way and are taken up
 * as it ends. While riding_ is set, the per-frame update copies that tile's position, so that the
 * hero dips with it. A landing visits the tile, which can complete the level. A hit stops the
 * hero's actions, settles him on a cell and ends the round.
 */
#include "Classes/scene/FillAll/FALeadSprite.h"

#include <cstdlib>

#include "Classes/DorvinInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"

using engine::Vec2;

namespace {

constexpr float kFrameHeight = 240;
constexpr float kLeadScale = 0.85f;
constexpr float kHitScale = 1.35f;
constexpr float kDeadTime = 0.2f, kDeadBounce = 0.15f;
constexpr float kGameOverDelay = 1.0f;

engine::SpriteFrame* heroFrame(AnimType type) {
    return AnimManager::getInstance()->getAnimationFrame(type, 1,
                                                         DorvinInfoManager::getInstance()->getCurHeroId());
}

}  // namespace

bool FALeadSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kFrameHeight, 1)) {
        return false;
    }
    initFrames(heroFrame(AnimType::FaceUp), heroFrame(AnimType::FaceDown), heroFrame(AnimType::FaceRight),
               true);
    scheduleUpdate();
    return true;
}

void FALeadSprite::showPose(engine::SpriteFrame* frame, bool mirrored) {
    FARoleSprite::showPose(frame, mirrored);
    // Comes after the base pose, so that the level's size has the last word.
    setScale(leadScale_);
}

GLPos FALeadSprite::drawStartPos() const {
    FACubeGroup* group = cubeGroup();
    bool firstLevel = FillAllGameLayerBase::instance->getCurLevel() == 1;
    for (;;) {
        GLPos pos;
        pos.row = int(lrand48() % group->getRows());
        pos.column = int(lrand48() % group->getColumns());
        // Level 1 begins on the bottom row or in the left column, which is 7 of the 16 cells of a
        // 4 x 4 grid.
        if (group->isPosActive(pos) && (!firstLevel || pos.row == 0 || pos.column == 0)) {
            return pos;
        }
    }
}

void FALeadSprite::start() {
    passed_ = false;
    FACubeGroup* group = cubeGroup();
    float tileScale = group->getCubeScale();
    // Large tiles do not enlarge the hero: tile scale 0.95 gives 0.8075, and anything above 1
    // gives 0.85.
    leadScale_ = tileScale > 1 ? kLeadScale : kLeadScale * tileScale;
    setScale(leadScale_);
    setPos(drawStartPos());
    // The starting tile has to be lit here, since no jump lands on it at the start.
    group->visitCubeWithPos(getPos());
    riding_ = group->getCube(getPos());
    followRiddenCube();
    queue_.clear();
}

void FALeadSprite::leadJump(FADirection direction) {
    if (dead_ || passed_) {
        return;
    }
    if (getJumping()) {
        queue_.push_back(direction);
        return;
    }
    jump(direction);
}

void FALeadSprite::jumpStart() {
    FARoleSprite::jumpStart();
    // Lets go of the tile, or update() would pull the hero back to it during the jump.
    riding_ = nullptr;
}

void FALeadSprite::jumpEnd(GLPos target) {
    FARoleSprite::jumpEnd(target);
    MusicManager::getInstance()->playEffect(EffectType::TtToCube);
    FACubeGroup* group = cubeGroup();
    group->visitCubeWithPos(target);
    FACubeSprite* cube = group->getCube(target);
    if (cube) {
        cube->jumpToMe(true);
    }
    // The visit above may have completed the level, so passed_ is tested after it and keeps
    // waiting directions from running.
    if (queue_.empty() || passed_) {
        riding_ = cube;
        return;
    }
    FADirection next = queue_.front();
    queue_.pop_front();
    jump(next);
}

void FALeadSprite::update(float) {
    followRiddenCube();
}

void FALeadSprite::followRiddenCube() {
    if (riding_ && parent()) {
        setPosition(parent()->convertToLocal(riding_->worldPosition()));
    }
}

void FALeadSprite::runDead() {
    if (dead_) {
        return;
    }
    MusicManager::getInstance()->playGlobalCrash();
    dead_ = true;
    stopAllActions();
    Vec2 before = cellPoint(getPrePos()), now = cellPoint(getPos());
    // A hero hit in mid-jump settles on the nearer cell: 30 from the previous one and 90 from the
    // present one gives the previous, and a tie gives the present.
    setPosition(position().distance(before) < position().distance(now) ? before : now);
    setFlippedX(false);
    showDeadAction(false, false, kHitScale);
    setScale(leadScale_);
    glRunDeadAction(kDeadTime, position(), kDeadBounce, 0, RoleDeadType::Default, nullptr, 0);
    FillAllGameLayerBase::instance->gameOver(kGameOverDelay);
}
