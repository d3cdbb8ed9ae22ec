/*
 * Turns a hop request into a timed move between two neighbouring cells of the grid. Each direction
 * method asks canBeJumpTarget() about the target cell, builds a move that ends on that cell's
 * resting point and hands it to runJumpAction(), which takes off, changes the cell and appends the
 * landing. jump() adds the timers that open and shut the collision window during the move. The
 * grid is looked up through FillAllGameLayerBase::instance at each use, so a replaced grid is
 * picked up at once.
 */
#include "Classes/scene/FillAll/FARoleSprite.h"

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr float kBodyFactor = 0.5f;
// Rise and fall add up to kJumpTime both ways, 0.12 + 0.08 and 0.08 + 0.12 s, so vertical hops
// last as long as side hops and one set of window times fits them all.
constexpr float kUpRise = 100, kUpRiseTime = 0.12f, kUpFallTime = 0.08f;
constexpr float kDownRise = 50, kDownRiseTime = 0.08f, kDownFallTime = 0.12f;
constexpr float kSideHeight = 100;
constexpr int kTopZ = 100;
constexpr float kWindowCloses = 0.04f, kWindowOpens = 0.16f, kWindowEnds = 0.2f;
constexpr const char* kDelay01 = "DisableCheckCollisonWhenJumpDelay01";
constexpr const char* kDelay02 = "EnableCheckCollisonWhenJumpDelay02";
constexpr const char* kDelay03 = "DisableCheckCollisonWhenJumpDelay03";

}  // namespace

bool FARoleSprite::initFrames(engine::SpriteFrame* up, engine::SpriteFrame* down, engine::SpriteFrame* right,
                              bool deep) {
    upFrame_ = up;
    downFrame_ = down;
    rightFrame_ = right;
    deepBounce_ = deep;
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    setAnchor({0.5f, 0});
    return true;
}

FACubeGroup* FARoleSprite::cubeGroup() const {
    return FillAllGameLayerBase::instance ? FillAllGameLayerBase::instance->getCubeGroup() : nullptr;
}

// Converts through world space, because the figure is not a child of the grid and the grid itself
// moves between levels. The grid must exist here; canBeJumpTarget() answers false without one.
Vec2 FARoleSprite::cellPoint(GLPos pos) const {
    FACubeGroup* group = cubeGroup();
    Vec2 world = group->convertToWorld(group->getCubePoint(pos));
    return parent() ? parent()->convertToLocal(world) : world;
}

bool FARoleSprite::canBeJumpTarget(GLPos pos) {
    FACubeGroup* group = cubeGroup();
    return group && group->isPosActive(pos);
}

void FARoleSprite::setPos(GLPos pos) {
    // Both cells are set alike, so no earlier hop leaves behind a previous cell that
    // FillAllGameLayerBase::collision() would still compare.
    prePos_ = pos_ = pos;
    setPosition(cellPoint(pos));
    // Lower rows get the higher Z: row 0 gives 100, row 3 gives 97.
    setGlobalZ(float(kTopZ - pos.row));
}

void FARoleSprite::showPose(engine::SpriteFrame* frame, bool mirrored) {
    if (frame) {
        setFrame(frame);
    }
    setFlippedX(mirrored);
}

bool FARoleSprite::jumpUp() {
    GLPos target{pos_.row + 1, pos_.column};
    if (!canBeJumpTarget(target)) {
        return false;
    }
    showPose(upFrame_, false);
    // The first leg is measured from where the figure is now, so it reaches the point 100 above
    // the target even from a displaced start, and the second leg drops exactly those 100.
    Vec2 top = cellPoint(target) + Vec2{0, kUpRise};
    runJumpAction(engine::sequence(VKMoveVarBy::create(kUpRiseTime, top - position(), VarType::Decelerate),
                                   VKMoveVarBy::create(kUpFallTime, {0, -kUpRise}, VarType::Accelerate)),
                  target);
    return true;
}

bool FARoleSprite::jumpDown() {
    GLPos target{pos_.row - 1, pos_.column};
    if (!canBeJumpTarget(target)) {
        return false;
    }
    showPose(downFrame_, false);
    // Takes back the rise as well as the way down: from y 500 to a cell at 400 the fall is 400 -
    // 50 - 500 = -150, which with the rise of 50 makes -100.
    Vec2 fall = cellPoint(target) - Vec2{0, kDownRise} - position();
    runJumpAction(engine::sequence(VKMoveVarBy::create(kDownRiseTime, {0, kDownRise}, VarType::Decelerate),
                                   VKMoveVarBy::create(kDownFallTime, fall, VarType::Accelerate)),
                  target);
    return true;
}

bool FARoleSprite::jumpLeft() {
    return sideJump(-1);
}

bool FARoleSprite::jumpRight() {
    return sideJump(1);
}

bool FARoleSprite::sideJump(int columnStep) {
    GLPos target{pos_.row, pos_.column + columnStep};
    if (!canBeJumpTarget(target)) {
        return false;
    }
    engine::FiniteTimeAction* hop = engine::jumpTo(kJumpTime, cellPoint(target), kSideHeight, 1);
    runJumpAction(hop, target);
    showPose(rightFrame_, columnStep < 0);
    return true;
}

void FARoleSprite::runJumpAction(engine::FiniteTimeAction* action, GLPos target) {
    // Must come before pos_ changes, since jumpStart() finds the tile being left through pos_.
    jumpStart();
    prePos_ = pos_;
    pos_ = target;
    run(engine::sequence(action, engine::call([this, target] { jumpEnd(target); })), kMoveTag);
}

void FARoleSprite::jumpStart() {
    jumping_ = true;
    if (FACubeGroup* group = cubeGroup()) {
        if (FACubeSprite* cube = group->getCube(pos_)) {
            cube->jumpLeaveMe(deepBounce_);
        }
    }
}

void FARoleSprite::jumpEnd(GLPos target) {
    jumping_ = false;
    setGlobalZ(float(kTopZ - target.row));
}

void FARoleSprite::jump(FADirection direction) {
    switch (direction) {
        case FADirection::Left:
            jumpLeft();
            break;
        case FADirection::Up:
            jumpUp();
            break;
        case FADirection::Right:
            jumpRight();
            break;
        case FADirection::Down:
            jumpDown();
            break;
    }
    // Open from take-off to 0.04 s, shut until 0.16 s, open again until 0.2 s.
    setWindow(true);
    // A queued hop starts while the last window timer of the hop before is still pending.
    for (const char* key : {kDelay01, kDelay02, kDelay03}) {
        unschedule(key);
    }
    scheduleOnce(
        kDelay01, [this](float) { setWindow(false); }, kWindowCloses);
    scheduleOnce(
        kDelay02, [this](float) { setWindow(true); }, kWindowOpens);
    scheduleOnce(
        kDelay03, [this](float) { setWindow(false); }, kWindowEnds);
}
