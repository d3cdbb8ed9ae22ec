/*
 * Places a monster by drawing random cells until one fits, then lets a timer make it hop at every
 * step. Placement reads the grid, the hero and the other monsters through the game layer, so these
 * must exist first. The position read after each hop goes into a two-entry history, which
 * isInStepPoss() searches.
 */
#include "Classes/scene/FillAll/FAEnemySprite.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FAEnemyGroup.h"
#include "Classes/scene/FillAll/FALeadSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kMonsterScale = 0.8f;
constexpr float kFadeTime = 0.2f;
constexpr size_t kRememberedSteps = 2;

engine::SpriteFrame* monsterFrame(const char* name) {
    return Util::getInstance()->getFrame(name);
}

}  // namespace

bool FAEnemySprite::init() {
    if (!GLSPrite::init(monsterFrame("monster_down.png"))) {
        return false;
    }
    initFrames(monsterFrame("monster_up.png"), monsterFrame("monster_down.png"),
               monsterFrame("monster_right.png"), false);
    setScale(kMonsterScale * cubeGroup()->getCubeScale());
    return true;
}

bool FAEnemySprite::canBeJumpTarget(GLPos pos) {
    return FARoleSprite::canBeJumpTarget(pos);
}

bool FAEnemySprite::isCloseLeadPos(GLPos pos) {
    GLPos lead = FillAllGameLayerBase::instance->getLeadSprite()->getPos();
    // Covers the hero's cell and its eight neighbours, diagonals too: with the hero on (0, 0), the
    // cell (1, 1) is refused and (0, 2) is not.
    return std::abs(pos.row - lead.row) <= 1 && std::abs(pos.column - lead.column) <= 1;
}

bool FAEnemySprite::isPlacedByEnemy(GLPos pos) {
    const auto& enemies = FillAllGameLayerBase::instance->getEnmeyGroup()->getEnemies();
    return std::any_of(enemies.begin(), enemies.end(),
                       [pos](const FAEnemySprite* enemy) { return enemy->getPos() == pos; });
}

void FAEnemySprite::appearAndRun() {
    FACubeGroup* group = cubeGroup();
    GLPos pos;
    // Ends only on a cell that passes all three tests. A full 4 x 4 grid has at least 7 cells
    // outside the hero's block, enough for its 2 monsters.
    do {
        pos.row = int(lrand48() % group->getRows());
        pos.column = int(lrand48() % group->getColumns());
    } while (!group->isPosActive(pos) || isCloseLeadPos(pos) || isPlacedByEnemy(pos));
    setPos(pos);
    float step = group->getStepInterval();
    setOpacity(0);
    run(engine::fadeIn(step / 2));
    schedule(&FAEnemySprite::updateRun, step);
}

bool FAEnemySprite::hop(int draw) {
    switch (draw) {
        case 0:
            return jumpUp();
        case 1:
            return jumpDown();
        case 2:
            return jumpLeft();
        default:
            return jumpRight();
    }
}

void FAEnemySprite::updateRun(float) {
    // A refused direction is drawn again within the same step, so the monster does not sit a step
    // out. This relies on at least one neighbour that it can jump to.
    while (!hop(int(lrand48() % 4))) {
    }
    steps_.push_back(getPos());
    if (steps_.size() > kRememberedSteps) {
        steps_.pop_front();
    }
}

bool FAEnemySprite::isInStepPoss(GLPos pos) const {
    return std::find(steps_.begin(), steps_.end(), pos) != steps_.end();
}

void FAEnemySprite::stopAndFade() {
    // The timer goes first, so that no new hop starts while the monster fades.
    unscheduleAllCallbacks();
    run(engine::fadeOut(kFadeTime));
}
