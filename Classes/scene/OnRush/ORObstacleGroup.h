// The obstacles ahead of the runner, one on every fourth ground tile: it places them,
// scores them as they are passed and replaces the oldest once it is far behind.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class ORGroundGroup;
class ORObstacleSprite;

class ORObstacleGroup : public GLNode {
public:
    static constexpr int kFirstGround = 4;
    static constexpr int kGroundStep = 4;
    static constexpr int kAhead = 10;
    static constexpr float kBehind = -10000;  // screen x at which the oldest one goes

    static ORObstacleGroup* create(ORGroundGroup* ground) { return engine::create<ORObstacleGroup>(ground); }
    bool init(ORGroundGroup* ground);

    void initObstacleSprites();
    void addNewObstacleSprite();
    void update(float dt) override;
    void refreshForRoleRelive();

    /// The first obstacle not yet passed.
    ORObstacleSprite* getLastObstacleSprite() const { return next_; }
    int getObstacleCount() const { return count_; }
    int getNextGroundIndex() const { return nextGround_; }

private:
    ORObstacleSprite* obstacleAt(size_t i) const;

    ORGroundGroup* ground_ = nullptr;   // a sibling in the world container
    ORObstacleSprite* next_ = nullptr;  // a child
    int count_ = 0;
    int nextGround_ = kFirstGround;
};
