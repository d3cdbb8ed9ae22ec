// The scrolling roads of CrossRoad: a bold line above the first road and five roads one
// below the other. The group moves up, fast or slowly, and each frame a road that has left
// the top of the screen makes way for a new one below the last.
#pragma once

#include "engine/scene/Node.h"

class CR2RoadNode;

class CR2RoadGroup : public engine::Node {
public:
    static constexpr int kRoadCount = 5;
    static constexpr int kFirstLanes = 2;
    static constexpr float kTopOffset = 500;  // of the first road, above the middle of the screen
    static constexpr float kGoneMargin = 100;
    /// Scrolling in units per second at a canvas 1080 wide.
    static constexpr float kFastSpeed = 1.4f * 600, kSlowSpeed = 1.4f * 20;

    static CR2RoadGroup* create() { return engine::create<CR2RoadGroup>(); }
    bool init();

    void setPosition(engine::Vec2 position) override;
    using engine::Node::setPosition;
    engine::Vec2 getRememberedPosition() const { return remembered_; }

    void runFast() { scroll(kFastSpeed); }
    void runSlow() { scroll(kSlowSpeed); }
    void runStand() { stopAllActions(); }
    /// Stops the scrolling, the per-frame update and every car.
    void stopGame();

    void update(float dt) override;

    engine::Node* getRoadsNode() const { return roadsNode_; }
    CR2RoadNode* getLastRoad() const { return lastRoad_; }

private:
    void scroll(float speed);
    void addRoad(float y, int lanes);

    CR2RoadNode* lastRoad_ = nullptr;
    engine::Node* roadsNode_ = nullptr;
    engine::Vec2 remembered_;
};
