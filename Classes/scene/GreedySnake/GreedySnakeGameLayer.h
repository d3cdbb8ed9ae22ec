// The GreedySnake game: a queue of hero figures walks cell by cell over a grid that fills
// the screen, each following the head's path, and swipes turn the head. Taking in the
// figure that waits on a random cell adds it to the end of the queue and scores 1; the head
// meeting another member ends the round. Leaving one edge brings the queue in at the other.
#pragma once

#include "Classes/scene/GreedySnake/GSMapUtil.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class GSFood;
class GSSnake;

class GreedySnakeGameLayer : public GameLayerBase {
public:
    static constexpr int kStartFigures = 7;
    static constexpr int kHeadColumn = 4;
    static constexpr float kSwipeReach = 10;
    static constexpr float kGameOverDelay = 0.5f;

    static GreedySnakeGameLayer* instance;

    static GreedySnakeGameLayer* create() { return engine::create<GreedySnakeGameLayer>(); }
    ~GreedySnakeGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual GSFood* getFood() const { return food_; }
    engine::Node* getSnakeHolder() const { return snakeHolder_; }
    GSSnake* getHead() const;
    bool getRunning() const { return running_; }

    /// The offer of a substitute queue: this game has nothing to hand over, so it does nothing.
    virtual void useSubstituteSnake() {}

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    void gameOver(float delay) override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;

    /// The direction a swipe from `from` to `to` chooses.
    static Direction getSwipeDirection(engine::Vec2 from, engine::Vec2 to);
    void moveWithEndPoint(engine::Vec2 point);
    void startRunForSnakes();
    void getDirectionAndRunForAll();
    /// A figure at the end of the queue, one step behind the last one.
    void generateNewSnake();
    /// True when the head reaches the cell that another figure reaches.
    bool checkCollection() const;
    /// The head has arrived: take in the food, end the round or walk everyone on.
    void headMoveEnd(GSSnake* head);

private:
    void addGridLines();
    void addSnakes();
    void addSnake(Direction direction, int stepIndex, bool isHead, GSPos pos);
    void layOutSpiral(int count);

    GSFood* food_ = nullptr;               // a child of the layer
    engine::Node* snakeHolder_ = nullptr;  // in the clip area; the head is its first child
    bool running_ = false;
    bool swipeArmed_ = false;
    engine::Vec2 swipeStart_;
};
