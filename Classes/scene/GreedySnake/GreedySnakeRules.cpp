// The GreedySnake layer's rules: swipes, the head's arrival, growth and the revived queue.
#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/GreedySnake/GSFood.h"
#include "Classes/scene/GreedySnake/GSSnake.h"
#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"

using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

GSMapUtil* map() {
    return GSMapUtil::getInstance();
}

GSSnake* figureOf(engine::Node* node) {
    return static_cast<GSSnake*>(node);
}

}  // namespace

bool GreedySnakeGameLayer::eventTouchBegan(engine::Touch& touch) {
    swipeStart_ = touch.location;
    swipeArmed_ = true;
    return true;
}

void GreedySnakeGameLayer::eventTouchMoved(engine::Touch& touch) {
    if (swipeArmed_ && touch.location.distance(swipeStart_) >= kSwipeReach) {
        moveWithEndPoint(touch.location);
    }
}

void GreedySnakeGameLayer::eventTouchEnded(engine::Touch& touch) {
    if (swipeArmed_) {
        moveWithEndPoint(touch.location);
    }
}

// A tap has no length: its angle is 0, a swipe to the right.
Direction GreedySnakeGameLayer::getSwipeDirection(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    float angle = std::atan2(way.y, way.x);
    if (angle < 0) {
        angle += 2 * kPi;
    }
    if (angle >= 7 * kPi / 4 || angle < kPi / 4) {
        return Direction::Right;
    }
    if (angle < 3 * kPi / 4) {
        return Direction::Up;
    }
    return angle < 5 * kPi / 4 ? Direction::Left : Direction::Down;
}

// A reversal is judged against the last chosen direction and leaves the swipe armed.
void GreedySnakeGameLayer::moveWithEndPoint(Vec2 point) {
    const Direction direction = getSwipeDirection(swipeStart_, point);
    if (running_ && snakeHolder_->children().size() >= 3 &&
        isReverseDirection(direction, GSSnake::s_currentDirection)) {
        return;
    }
    swipeArmed_ = false;
    GSSnake::s_currentDirection = direction;
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    if (!running_) {
        startRunForSnakes();
    }
}

void GreedySnakeGameLayer::headMoveEnd(GSSnake* head) {
    const GSPos reached = head->getReachedPos();
    if (reached == food_->getPos()) {
        generateNewSnake();
        getScoreNode()->addScore(1, true);
        food_->resetRandPos(reached);
    }
    if (checkCollection()) {
        gameOver(kGameOverDelay);
        MusicManager::getInstance()->playGlobalCrash();
        return;
    }
    for (engine::Node* figure : snakeHolder_->children()) {
        figureOf(figure)->setStepIndex(figureOf(figure)->getStepIndex() + 1);
    }
    getDirectionAndRunForAll();
}

// Early in the game the path may not reach that far back: it then gains the step behind
// its oldest one, and every figure's index moves up by one to keep its place.
void GreedySnakeGameLayer::generateNewSnake() {
    auto& steps = GSSnake::s_vSteps;
    int index = getHead()->getStepIndex() - int(snakeHolder_->children().size());
    if (index < 0 && !steps.empty()) {
        const GSPos behind = map()->getPreviousPos(steps.front().pos(), steps.front().direction);
        steps.insert(steps.begin(), {behind.row, behind.column, steps.front().direction});
        for (engine::Node* figure : snakeHolder_->children()) {
            figureOf(figure)->setStepIndex(figureOf(figure)->getStepIndex() + 1);
        }
        index = 0;
    }
    const GSStep step = steps[size_t(index)];
    GSSnake* snake = GSSnake::create(step.direction, index, false);
    snake->setPosition(map()->getGridPoint(step.row, step.column));
    snakeHolder_->addChild(snake);
}

bool GreedySnakeGameLayer::checkCollection() const {
    const auto& figures = snakeHolder_->children();
    const GSPos head = figureOf(figures.front())->getReachedPos();
    for (size_t i = 1; i < figures.size(); ++i) {
        if (figureOf(figures[i])->getReachedPos() == head) {
            return true;
        }
    }
    return false;
}

void GreedySnakeGameLayer::continueGame() {
    GameLayerBase::continueGame();
    const int count = int(snakeHolder_->children().size());
    snakeHolder_->removeAllChildren();
    layOutSpiral(count);
    running_ = false;
}

// The path winds out from the centre cell, right, up, left twice, down twice, right three
// times...; the head stands on the centre, the oldest step at the outer end.
void GreedySnakeGameLayer::layOutSpiral(int count) {
    constexpr Direction kTurns[] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};
    std::vector<GSStep> outward{
        {map()->getMiddleRow(), (GSMapUtil::kColumns + 1) / 2, GSSnake::s_currentDirection}};
    for (int run = 1, turn = 0; int(outward.size()) < count; ++turn) {
        const Direction way = kTurns[turn % 4];
        for (int i = 0; i < run && int(outward.size()) < count; ++i) {
            const GSPos next = map()->getNextPos({outward.back().row, outward.back().column, way});
            outward.push_back({next.row, next.column, way});
        }
        run += turn % 2;
    }
    auto& steps = GSSnake::s_vSteps;
    steps.assign(outward.rbegin(), outward.rend());
    // Each step leaves towards the centre, the way the next one out was entered, reversed.
    for (size_t k = 0; k + 1 < steps.size(); ++k) {
        steps[k].direction = reverseOf(steps[k].direction);
    }
    for (int k = count - 1; k >= 0; --k) {
        const GSStep& step = steps[size_t(k)];
        addSnake(step.direction, k, k == count - 1, step.pos());
    }
}
