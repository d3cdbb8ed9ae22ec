// The MrJump obstacles ahead of the runner: five at a time, each spaced from the last by
// its length, a gap and its own run-up, replaced once it has left the screen.
#pragma once

#include "engine/scene/Node.h"

class MJObstableNode;

class MJObstacleGroup : public engine::Node {
public:
    static constexpr int kAhead = 5;
    static constexpr float kFirstLead = 300;  // beyond the right edge

    static MJObstacleGroup* create() { return engine::create<MJObstacleGroup>(); }
    bool init();

    void generateNewObstacle();
    void updateCheck();
    MJObstableNode* getFirstObstacle() const;
    MJObstableNode* getLastObstacle() const { return last_; }
    int getCount() const { return count_; }

private:
    int count_ = 0;
    MJObstableNode* last_ = nullptr;  // a child
};
