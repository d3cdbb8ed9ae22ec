/*
 * Keeps a monster hopping along its row by handing it from cell to cell. startJump makes the next
 * cell both its parent and its holder and then starts the hop, and the callback given to the base
 * in init calls startJump again for the following one. The chain ends when the parent is not a
 * cell or no neighbour is found.
 */
#include "Classes/scene/CrossGrids/CG2JumpingEnemyPropSpirte.h"

#include "Classes/scene/CrossGrids/CG2GridGroup.h"
#include "Classes/scene/CrossGrids/CG2GridSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/util/Util.h"
#include "engine/core/Director.h"

namespace {

constexpr float kHopTime = 0.25f;
constexpr float kRest = 0.25f;
constexpr float kHeight = 100;  // x the unit

}  // namespace

bool CG2JumpingEnemyPropSpirte::init() {
    if (!CG2PropSprite::init(CG2PropType::JumpingMonster)) {
        return false;
    }
    Util* util = Util::getInstance();
    up_ = util->getFrame("monster_up.png");
    down_ = util->getFrame("monster_down.png");
    right_ = util->getFrame("monster_right.png");
    float unit = engine::director().visibleSize().width / CG2GridGroup::kDesignWidth;
    // The callback reads left_ when it runs, so the monster keeps the direction of the latest
    // startJump.
    return GLJumpGridRoleSprite::init(
        GLDirection::Right, CG2GridGroup::gridDistanceX(), 0, kHopTime, kRest, [this] { startJump(left_); },
        kHeight * unit);
}

void CG2JumpingEnemyPropSpirte::startJump(bool left) {
    left_ = left;
    auto* cell = dynamic_cast<CG2GridSprite*>(parent());
    if (!cell) {
        return;
    }
    CG2GridSprite* next = cell->getNearGridSprite(left ? GLDirection::Left : GLDirection::Right);
    if (!next) {
        return;
    }
    if (cell->getPropSprite() == this) {
        cell->setPropSprite(nullptr);  // or that cell would later remove a monster that has left it
    }
    GLViewUtil::getInstance()->changeParent(this, next);
    showSpriteFrameWithDirection(left ? GLDirection::Left : GLDirection::Right);
    // The claim is made before the hop, so a hero landing on this cell crashes even while the
    // monster is still in the air.
    next->setPropSprite(this);
    engine::Size content = next->contentSize();
    jumpTarget({content.width / 2, content.height / 2});
}
