/*
 * Sets up a round of the queue game and starts or freezes the walking. init builds the grid, food,
 * figures, score and guide; the guide's callback enters startGame, which gives every figure its
 * first move. From then on the head's arrival keeps the queue going, reaching this layer through
 * instance. The figures' path and direction are static, so init and startGame must set them
 * afresh.
 */
#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/GreedySnake/GSFood.h"
#include "Classes/scene/GreedySnake/GSSnake.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

GreedySnakeGameLayer* GreedySnakeGameLayer::instance = nullptr;

namespace {

constexpr float kLineWidth = 2;
constexpr engine::Color4F kLineColour{0.2549f, 0.2314f, 0.2784f, 0.15f};

GSMapUtil* map() {
    return GSMapUtil::getInstance();
}

}  // namespace

GreedySnakeGameLayer::~GreedySnakeGameLayer() {
    // A newer layer may already have put itself in instance, and destroying the older one must not
    // clear that.
    if (instance == this) {
        instance = nullptr;
    }
}

// The grid and the statics outlive a layer: they are measured again for this canvas.
bool GreedySnakeGameLayer::init() {
    instance = this;
    GameLayerBase::init(true);
    GSSnake::s_vSteps.clear();
    running_ = false;
    // Both resets come before the grid lines and figures, which read cell sizes and the maps built
    // from them.
    map()->reset();
    GSSnake::resetStatics();
    addGridLines();
    food_ = GSFood::create();
    addChild(food_);
    food_->resetRandPos({map()->getMiddleRow(), kHeadColumn});
    snakeHolder_ = engine::Node::create();
    addClipArea(0, nullptr)->addChild(snakeHolder_);
    addSnakes();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void GreedySnakeGameLayer::addGridLines() {
    const engine::Size canvas = engine::director().visibleSize();
    auto* lines = engine::DrawNode::create();
    // Starting at 1 draws only the lines between cells: 19 rows give 18 lines and none on the
    // screen's edge.
    for (int row = 1; row < map()->getRows(); ++row) {
        const float y = canvas.height - float(row) * map()->getCellHeight();
        lines->drawSegment({0, y}, {canvas.width, y}, kLineWidth / 2, kLineColour);
    }
    for (int column = 1; column < GSMapUtil::kColumns; ++column) {
        const float x = float(column) * map()->getCellWidth();
        lines->drawSegment({x, 0}, {x, canvas.height}, kLineWidth / 2, kLineColour);
    }
    addChild(lines);
}

// The head on column 4 and six figures behind it to the right, all facing left.
void GreedySnakeGameLayer::addSnakes() {
    const int row = map()->getMiddleRow();
    // With 7 figures the head's index is 6, while the loop stores only steps 0 to 5; the head's
    // first move appends step 6.
    const int head = kStartFigures - 1;
    // The head is added first because getHead and checkCollection take the holder's first child as
    // the head.
    addSnake(Direction::Left, head, true, {row, kHeadColumn});
    for (int i = 1; i <= head; ++i) {
        addSnake(Direction::Left, head - i, false, {row, kHeadColumn + i});
        // Steps go in oldest first, so step k lies on column kColumns - 1 - k, while figure k
        // stands on column 10 - k. The two agree only while kColumns is 11; changing the columns,
        // the head's column or the queue's length means changing both.
        GSSnake::s_vSteps.push_back({row, GSMapUtil::kColumns - i, Direction::Left});
    }
}

void GreedySnakeGameLayer::addSnake(Direction direction, int stepIndex, bool isHead, GSPos pos) {
    GSSnake* snake = GSSnake::create(direction, stepIndex, isHead);
    snake->setPosition(map()->getGridPoint(pos.row, pos.column));
    snakeHolder_->addChild(snake);
}

GSSnake* GreedySnakeGameLayer::getHead() const {
    const auto& figures = snakeHolder_->children();
    return figures.empty() ? nullptr : static_cast<GSSnake*>(figures.front());
}

void GreedySnakeGameLayer::startGame() {
    GameLayerBase::startGame();
    GSSnake::s_currentDirection = Direction::Left;
    startRunForSnakes();
}

void GreedySnakeGameLayer::startRunForSnakes() {
    running_ = true;
    getDirectionAndRunForAll();
}

void GreedySnakeGameLayer::getDirectionAndRunForAll() {
    // The loop walks a copy, so a change to the holder's children cannot invalidate it.
    const std::vector<engine::Node*> figures = snakeHolder_->children();
    for (engine::Node* figure : figures) {
        static_cast<GSSnake*>(figure)->getDirectionAndRun();
    }
}

void GreedySnakeGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    // Stopping the actions also drops the head's pending moveEnd, so no further move follows.
    // running_ stays as it was; continueGame clears it, and the next swipe then starts the walk.
    for (engine::Node* figure : snakeHolder_->children()) {
        figure->stopAllActions();
    }
}

void GreedySnakeGameLayer::gameOver(float delay) {
    GameLayerBase::gameOver(delay);
    pauseGame();
}
