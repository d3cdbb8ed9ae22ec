// The column of OneMoreDash circles, oldest first: each one H - 950 above the one before at
// a random x, the oldest removed once it has sunk half a screen below the bottom and a new
// one made at the top.
#pragma once

#include "engine/scene/Node.h"

class OMDCircleNode;

class OMDCircleGroup : public engine::Node {
public:
    static constexpr int kStartCircles = 5;
    static constexpr float kHeadY = 500;
    static constexpr float kMargin = 150;       // between a circle and the screen's edge
    static constexpr float kMinSpacingX = 10;   // between the centres of successive circles
    static constexpr int kMaxDraws = 100;       // before giving up on a random x
    static constexpr float kSpacingLess = 950;  // circles stand H - this apart

    static OMDCircleGroup* create() { return engine::create<OMDCircleGroup>(); }
    bool init();

    /// The first circle. Circles are recycled in play, so it is only good while building.
    OMDCircleNode* getHeadCircleNode() const { return head_; }
    OMDCircleNode* getLastCircleNode() const { return last_; }
    int getCircleCount() const { return count_; }

    void addNewCircleNode();
    void checkCircleStatus();

private:
    float drawX(float radius) const;

    OMDCircleNode* head_ = nullptr;
    OMDCircleNode* last_ = nullptr;  // the newest child
    int count_ = 0;
};
