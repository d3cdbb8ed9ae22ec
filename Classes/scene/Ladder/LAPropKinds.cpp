// What each kind of the Ladder's power-ups does when placed and when taken.
#include "Classes/MusicManager.h"
#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kRunAutoRows = 30;
constexpr int kRunAutoCompleteRows = 5;
constexpr int kFillRows = 20;
constexpr int kBridgeRows = 8;
constexpr int kSlowRows = 20;
constexpr int kFastRows = 30;
constexpr float kStickBelow = -40;
constexpr float kStickScale = 1.25f;

// Needs a running game layer; the instance is not checked here.
LACubeGroup* cubes() {
    return LadderGameLayerBase::instance->getCubeGroup();
}

void play(EffectType effect) {
    MusicManager::getInstance()->playEffect(effect);
}

/// Holds a lock until the row after `lastRow` is generated.
void lockThrough(int lastRow) {
    // Each lock needs its observer, which is what gives it back. While the lock is held,
    // generateProp returns None, so no second effect can appear within the range.
    LAPropController::getInstance()->addLock();
    LAPropController::getInstance()->addObserverWithGlRow(lastRow + 1);
}

}  // namespace

bool LARunAutoPropNode::s_isActive = false;
int LARunAutoPropNode::s_startTargetGlRow = -1;
int LARunAutoPropNode::s_endTargetGlRow = -1;
bool LAFillAllEmptyPropNode::s_isActive = false;
int LAFillAllEmptyPropNode::s_toEnVisibleGlRow = -1;
bool LATwoStepPropNode::s_isActive = false;
int LAFillNextRowPropNode::s_startEffectRow = -1;
int LAFillNextRowPropNode::s_endEffectRow = -1;
int LASlowDownPropNode::s_endEffectRow = -1;
int LASpeedUpPropNode::s_endEffectRow = -1;

// The effect state is static and outlives the prop nodes, so a new round has to clear it;
// LAPropController::clearData does so. The value -1 lies below the first row, 0, so an end row of
// -1 covers none.
void resetLadderPropState() {
    LATwoStepPropNode::s_isActive = false;
    LARunAutoPropNode::s_isActive = false;
    LARunAutoPropNode::s_startTargetGlRow = LARunAutoPropNode::s_endTargetGlRow = -1;
    LAFillAllEmptyPropNode::s_isActive = false;
    LAFillAllEmptyPropNode::s_toEnVisibleGlRow = -1;
    LAFillNextRowPropNode::s_startEffectRow = LAFillNextRowPropNode::s_endEffectRow = -1;
    LASlowDownPropNode::s_endEffectRow = -1;
    LASpeedUpPropNode::s_endEffectRow = -1;
}

bool LACoinPropNode::init() {
    coin_ = GLCoinSprite::generateCoinSprite(this, {0, 0}, GLCoinActionType::None, false, false);
    // The coin was created as a child of this node. Without this reference, taking it off its
    // parent could free it before addShadowAndAction receives it.
    Ref<GLCoinSprite> keep(coin_);
    coin_->removeFromParent();
    addShadowAndAction(coin_);
    return true;
}

void LACoinPropNode::activate() {
    coin_->activate();
    // The coin itself is activated in any case; the leader's coin display needs both a layer and a
    // hero in slot 0.
    if (LadderGameLayerBase::instance && LadderGameLayerBase::instance->getRoleSprite(0)) {
        LadderGameLayerBase::instance->getRoleSprite(0)->showCoin();
    }
}

bool LARolePropNode::init() {
    initImage("la_life.png");
    return true;
}

void LARolePropNode::activate() {
    LadderGameLayerBase::instance->addNewRoleSpriteToQueue();
    play(EffectType::LaNewRole);
}

bool LAStickPropNode::init() {
    Sprite* stick = Sprite::create("la_sticks01.png");
    stick->setAnchor({0.5f, 0});
    // Anchored at its bottom centre, the stick starts 40 units below the node's own point.
    stick->setPosition(0, kStickBelow);
    stick->setScale(kStickScale);
    addChild(stick);
    return true;
}

void LAStickPropNode::activate() {
    check(false, "the stick has no effect");
}

bool LARunAutoPropNode::init() {
    initImage("la_crash.png");
    return true;
}

// The range is fixed when the prop appears, not when it is taken: a prop in row 40 covers rows 41
// to 70 and holds its lock until row 71 is generated. The flag is lowered so that the new range
// does not count as active before the prop is taken.
void LARunAutoPropNode::appearEffect() {
    s_isActive = false;
    s_startTargetGlRow = getAppearRow() + 1;
    s_endTargetGlRow = getAppearRow() + kRunAutoRows;
    lockThrough(s_endTargetGlRow);
}

// From here the row predicates below can answer true. In automatic mode the five rows after the
// range, 71 to 75 for a prop in row 40, are also completed, so the guided run ends on rows without
// holes.
void LARunAutoPropNode::activate() {
    s_isActive = true;
    activeNextFewRows(s_startTargetGlRow, s_endTargetGlRow, [](int row) { cubes()->enGuidedPathCube(row); });
    if (LadderGameLayerBase::instance->getAutoMode()) {
        activeNextFewRows(s_endTargetGlRow + 1, s_endTargetGlRow + kRunAutoCompleteRows,
                          [](int row) { cubes()->enNormalRowCubes(row); });
    }
    changeSceneSpeed(2, 1.5f, 3, 3);
    play(EffectType::LaCrazy);
}

bool LARunAutoPropNode::isActiveGlRow(int row) {
    return s_isActive && s_startTargetGlRow <= row && row <= s_endTargetGlRow;
}

// The active range moved down by one row: 40 to 69 for a prop in row 40, the rows from which the
// next one up is guided.
bool LARunAutoPropNode::isAutoJumpingRow(int row) {
    return s_isActive && s_startTargetGlRow - 1 <= row && row < s_endTargetGlRow;
}

// Matches the rows completed after the run, 71 to 75 in the same example; the end row itself is
// excluded.
bool LARunAutoPropNode::isFilledNumberAfterEnd(int row) {
    return s_isActive && s_endTargetGlRow < row && row <= s_endTargetGlRow + kRunAutoCompleteRows;
}

bool LAFillAllEmptyPropNode::init() {
    initImage("la_clear.png");
    return true;
}

// A prop in row 40 aims at row 60 and holds its lock until row 61 is generated, whether or not it
// is taken.
void LAFillAllEmptyPropNode::appearEffect() {
    s_toEnVisibleGlRow = getAppearRow() + kFillRows;
    s_isActive = false;
    lockThrough(s_toEnVisibleGlRow);
}

void LAFillAllEmptyPropNode::activate() {
    s_activate(s_toEnVisibleGlRow);
}

// Static, so the effect can be started without a prop node and with a target of its own. Without a
// layer it returns before touching the shared state.
void LAFillAllEmptyPropNode::s_activate(int targetRow) {
    if (!LadderGameLayerBase::instance) {
        return;
    }
    s_toEnVisibleGlRow = targetRow;
    s_isActive = true;
    // Starts at the lowest row still held, not at the prop's row, so holes below the prop are
    // filled too. The animated form makes them appear from the bottom upwards.
    activeNextFewRows(cubes()->getFirstGlRow(), targetRow,
                      [](int row) { cubes()->enAppearRowCubes(row, true); });
    play(EffectType::LaClear);
}

// There is no lower bound: while the effect is active, each row up to the target counts.
bool LAFillAllEmptyPropNode::isActiveGlRow(int row) {
    return s_isActive && row <= s_toEnVisibleGlRow;
}

bool LATwoStepPropNode::init() {
    initAnimType(AnimType::LaJump);
    return true;
}

// Only raises the flag and plays the sound. The node stays on its cube, where turnVisited finds it
// and chooses the spring instead of the squash.
void LATwoStepPropNode::activate() {
    s_isActive = true;
    play(EffectType::LaDoubleJump);
}

bool LAFillNextRowPropNode::init() {
    initText("桥");
    check(false, "the bridge is not in the prop table");
    return true;
}

// Covers the eight rows above the prop, 41 to 48 for row 40. Unlike the timed kinds it takes no
// lock.
void LAFillNextRowPropNode::appearEffect() {
    s_startEffectRow = getAppearRow() + 1;
    s_endEffectRow = getAppearRow() + kBridgeRows;
}

void LAFillNextRowPropNode::activate() {
    activeNextFewRows(s_startEffectRow, s_endEffectRow, [](int row) { cubes()->filledRowCubes(row); });
}

// There is no active flag here, so the rows count from the moment the prop appears.
bool LAFillNextRowPropNode::isActiveGlRow(int row) {
    return s_startEffectRow <= row && row <= s_endEffectRow;
}

bool LASlowDownPropNode::init() {
    initImage("la_low.png");
    return true;
}

// The lock follows from the appearance alone: for a prop in row 40 no other is generated until row
// 61 exists, even if this one is passed by.
void LASlowDownPropNode::appearEffect() {
    s_endEffectRow = getAppearRow() + kSlowRows;
    lockThrough(s_endEffectRow);
}

void LASlowDownPropNode::activate() {
    changeSceneSpeed(0.5f, 1, 3, 1);
}

bool LASpeedUpPropNode::init() {
    initImage("la_fast.png");
    return true;
}

// Works like the slow-down with a longer range: a prop in row 40 ends at row 70 and its lock goes
// with row 71.
void LASpeedUpPropNode::appearEffect() {
    s_endEffectRow = getAppearRow() + kFastRows;
    lockThrough(s_endEffectRow);
}

void LASpeedUpPropNode::activate() {
    changeSceneSpeed(1.4f, 1, 5.5f, 1);
    play(EffectType::LaFast2);
}
