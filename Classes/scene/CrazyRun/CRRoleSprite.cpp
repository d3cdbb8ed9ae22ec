/*
 * Shows the runner with one still frame per heading, at a height that follows its rank. Both paths
 * end in the same scaling step: a new heading may bring a frame of another size, which must be
 * fitted again to the stored height.
 */
#include "Classes/scene/CrazyRun/CRRoleSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/CrazyRun/CRRoadPoint.h"
#include "engine/core/Log.h"

namespace {

constexpr float kDeadHitScale = 1.35f;

}  // namespace

bool CRRoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceUp, kBaseHeight, 1)) {
        return false;
    }
    rank_ = 0;
    height_ = kBaseHeight;
    tiePhysicsCircle(kHeroBitmask, kRunnerTag, getPhysicsSizeWithScaleFactor().height / 2, false);
    return true;
}

void CRRoleSprite::walkWithDirection(int heading) {
    switch (heading) {
        case CRRoadPoint::Up:
            setFlippedX(false);
            glShowSpriteFrame(AnimType::FaceUp, 1);
            break;
        case CRRoadPoint::Down:
            setFlippedX(false);
            glShowSpriteFrame(AnimType::FaceDown, 1);
            break;
        case CRRoadPoint::Left:
            // Left mirrors the right-facing frame, so the other headings have to undo the flip.
            setFlippedX(true);
            glShowSpriteFrame(AnimType::FaceRight, 1);
            break;
        case CRRoadPoint::Right:
            setFlippedX(false);
            glShowSpriteFrame(AnimType::FaceRight, 1);
            break;
        default:
            engine::logError("walkWithDirection: no heading {}", heading);
            return;
    }
    setRunnerHeight(height_);
}

void CRRoleSprite::crashAndDead() {
    MusicManager::getInstance()->playGlobalCrash();
    showDeadAction(false, false, kDeadHitScale);
}

void CRRoleSprite::addRank() {
    // The height is tested before the rank rises: rank 7 gives 240, the next would give 260, above
    // the limit of 250, so the rank stays at 7.
    const float height = kBaseHeight + kRankHeight * float(rank_ + 1);
    if (height > kMaxHeight) {
        return;
    }
    ++rank_;
    setRunnerHeight(height);
}

void CRRoleSprite::minusRank() {
    if (rank_ < 1) {
        engine::logError("minusRank: the rank is already {}", rank_);
    }
    --rank_;
    setRunnerHeight(kBaseHeight + kRankHeight * float(rank_));
}

// The framework keeps its own role height; a rank changes the shown height on top of it.
void CRRoleSprite::setRunnerHeight(float height) {
    height_ = height;
    const float frameHeight = contentSize().height;
    // A frame without height would divide by zero, so the scale stays as it was. A frame 200 high
    // shown at 120 gets a scale of 0.6.
    if (frameHeight > 0) {
        setScale(height / frameHeight);
    }
}
