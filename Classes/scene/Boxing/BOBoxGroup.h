// The boxing column: ten crates stacked on an inner node that stands on the ground in the
// middle of the screen. Each punch knocks the bottom crate away, puts it back on top with a
// new barrier and lowers the column by one crate, so the ten crates make an endless column.
#pragma once

#include "engine/scene/Node.h"

class BOBoxSprite;

class BOBoxGroup : public engine::Node {
public:
    static constexpr int kBoxCount = 10;
    static constexpr float kFloorY = 300;
    static constexpr int kFreeStart = 3;   // crates at the start that never carry a barrier
    static constexpr int kMaxFreeRun = 3;  // free crates in a row after which a barrier must come
    static constexpr float kDropTime = 0.08f;
    static constexpr float kFlightTime = 0.5f;
    static constexpr float kFlightRise = 200;
    static constexpr float kFlightOut = 200;  // beyond the screen's edge

    static BOBoxGroup* create() { return engine::create<BOBoxGroup>(); }
    using Node::init;
    bool init();

    /// Stacks the crate on the last one placed and draws its barrier.
    void resetBoxStatus(BOBoxSprite* box);
    /// True, after crashing the boxer, when the crate's barrier is on the boxer's side.
    bool isCollision(BOBoxSprite* box);
    /// Punches the bottom crate from the given side, unless its barrier stops the boxer.
    void hitBottomBox(bool left);
    /// Crashes the boxer when the new bottom crate's barrier is on his side.
    void checkCollision();

    BOBoxSprite* getBottomBox() const;
    /// The crate `above` places over the bottom one.
    BOBoxSprite* getBoxAbove(int above) const;
    engine::Node* getInnerNode() const { return inner_; }
    int getHitCount() const { return hitCount_; }
    int getPlacedCount() const { return placedCount_; }

private:
    void flyAway(BOBoxSprite* bottom, bool left);
    void drawBarrier(BOBoxSprite* box);

    engine::Node* inner_ = nullptr;  // a child; holds the crates in the order they were added
    BOBoxSprite* lastBox_ = nullptr;
    int hitCount_ = 0;
    int placedCount_ = 0;
    int freeCount_ = 0;  // crates placed without a barrier since the last barrier
};
