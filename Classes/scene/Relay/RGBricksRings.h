// Relay obstacles of bricks laid along circles: kind 6, a turning ring with two gaps over
// a short column; kind 8, a bow rising from a column with a gap of six slots, whose swing
// is kept for a timed variant that nothing starts.
#pragma once

#include "Classes/scene/Relay/RGBricksBaseNode.h"

class RGBricksCircleTO : public RGBricksBaseNode {
public:
    static constexpr int kSlots = 20;
    static constexpr int kGap = 6;            // empty slots in each of the two runs
    static constexpr float kTurnSeconds = 3;  // 120 degrees a second, clockwise

    static RGBricksCircleTO* create() { return engine::create<RGBricksCircleTO>(); }
    bool init();
    engine::Node* getRing() const { return ring_; }

private:
    engine::Node* ring_ = nullptr;  // turns with its bricks
};

class RGBricksBow : public RGBricksBaseNode {
public:
    static constexpr int kFirstSlot = 6, kLastSlot = 14;
    static constexpr int kGap = 6;
    static constexpr float kSwingTime = 0.1f;

    static RGBricksBow* create() { return engine::create<RGBricksBow>(); }
    bool init();

    /// Turns the brick at the index by the gap's six slots, clockwise unless the direction
    /// flag is set; the flag animates it.
    void moveBrick(bool animated);
    void updateGoing(float dt);

    int getIndex() const { return index_; }
    bool getDirection() const { return direction_; }
    engine::Vec2 getCentre() const { return centre_; }
    float getRadius() const { return radius_; }
    /// The slot of a brick of the list.
    int slotOf(int brick) const;

private:
    float slotAngle(int slot) const;
    void place(engine::Node* brick, int slot) const;
    void moveBrickEnd() {}

    engine::Vec2 centre_;
    float radius_ = 0;
    std::vector<int> slots_;
    int index_ = 0;
    bool direction_ = false;
};
