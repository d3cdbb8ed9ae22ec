/*
 * Walks one queue figure cell by cell along the step list that all figures share.
 * getDirectionAndRun picks the figure's step, or appends one when its index lies past the end,
 * then updateStatus places the sprite and runWithDirection slides it on. The end of the slide
 * reaches moveEnd, where the head alone reports to the layer; the layer raises the indices and
 * calls getDirectionAndRun again. resetStatics drops only the maps, so the step list must be
 * cleared separately.
 */
#include "Classes/scene/GreedySnake/GSSnake.h"

#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

std::vector<GSStep> GSSnake::s_vSteps;
Direction GSSnake::s_currentDirection = Direction::Left;
std::map<Direction, AnimType> GSSnake::s_mAnimTypes;
std::map<Direction, engine::Vec2> GSSnake::s_mVectors;

namespace {

constexpr int kFirstColumn = 4;

}  // namespace

void GSSnake::resetStatics() {
    s_mAnimTypes.clear();
    s_mVectors.clear();
}

void GSSnake::buildMaps() {
    const GSMapUtil* map = GSMapUtil::getInstance();
    const float cw = map->getCellWidth(), ch = map->getCellHeight();
    s_mAnimTypes = {{Direction::Up, AnimType::FaceUp},
                    {Direction::Down, AnimType::FaceDown},
                    {Direction::Left, AnimType::FaceRight},
                    {Direction::Right, AnimType::FaceRight}};
    s_mVectors = {{Direction::Up, {0, ch}},
                  {Direction::Down, {0, -ch}},
                  {Direction::Left, {-cw, 0}},
                  {Direction::Right, {cw, 0}}};
}

bool GSSnake::initWithDirection(Direction direction, int stepIndex, bool isHead) {
    const float s = engine::director().visibleSize().width / 1080;
    if (!GLRoleSprite::init(AnimType::FaceDown, (isHead ? kHeadHeight : kBodyHeight) * s, 1)) {
        return false;
    }
    // Must come before showDirection, whose map lookup would otherwise insert a default frame for
    // the direction.
    if (s_mVectors.empty()) {
        buildMaps();
    }
    stepIndex_ = stepIndex;
    isHead_ = isHead;
    showDirection(direction);
    return true;
}

GSPos GSSnake::getReachedPos() const {
    // A new round's head has index 6 while the path holds steps 0 to 5, so until its first move it
    // gets the default position here.
    if (stepIndex_ < 0 || stepIndex_ >= int(s_vSteps.size())) {
        return {};
    }
    return GSMapUtil::getInstance()->getNextPos(s_vSteps[size_t(stepIndex_)]);
}

// The queue cannot turn outside the grid: a step on a hidden cell goes on as the last one did.
// The first move's step, (middle row, column 4), is the next cell of the starting path too.
void GSSnake::getDirectionAndRun() {
    if (stepIndex_ >= int(s_vSteps.size())) {
        const GSMapUtil* map = GSMapUtil::getInstance();
        GSStep step{map->getMiddleRow(), kFirstColumn, s_currentDirection};
        if (!s_vSteps.empty()) {
            const GSPos next = map->getNextPos(s_vSteps.back());
            step = {next.row, next.column,
                    map->isHidden(next) ? s_vSteps.back().direction : s_currentDirection};
        }
        s_vSteps.push_back(step);
        stepIndex_ = int(s_vSteps.size()) - 1;
    }
    // Snapping to the exact cell before each slide keeps rounding from adding up, and makes the
    // jump to the opposite edge, which moveBy alone cannot.
    updateStatus();
    runWithDirection(s_vSteps[size_t(stepIndex_)].direction);
}

void GSSnake::updateStatus() {
    if (stepIndex_ < 0 || stepIndex_ >= int(s_vSteps.size())) {
        return;
    }
    const GSStep& step = s_vSteps[size_t(stepIndex_)];
    setPosition(GSMapUtil::getInstance()->getGridPoint(step.row, step.column));
    showDirection(step.direction);
}

void GSSnake::showDirection(Direction direction) {
    glShowSpriteFrame(s_mAnimTypes[direction], 1);
    setFlippedX(direction == Direction::Left);
}

// 16 / rows x 0.1 seconds: 0.0842 s on 19 rows.
void GSSnake::runWithDirection(Direction direction) {
    // A move left running would add its distance to the new one and call moveEnd a second time.
    stopActionByTag(kMoveTag);
    const float duration = 16.0f / float(GSMapUtil::getInstance()->getRows()) * 0.1f;
    run(engine::sequence(engine::moveBy(duration, s_mVectors[direction]),
                         engine::call([this] { moveEnd(); })),
        kMoveTag);
}

void GSSnake::moveEnd() {
    if (isHead_ && GreedySnakeGameLayer::instance) {
        GreedySnakeGameLayer::instance->headMoveEnd(this);
    }
}
