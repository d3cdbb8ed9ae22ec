// One obstacle pattern of the BallDash game: one or more deadly balls laid out by one of ten
// builders, and the height that the pattern fills, above which the next one is placed.
#pragma once

#include "engine/scene/Node.h"

class BDObstacleSprite;

/// The pattern kinds, one per builder.
enum class BDObstacleType : int {
    OneTriangle = 1,
    TwoTriangle = 2,
    MoveLeftRightOne = 3,
    MoveLeftRightTwo = 4,
    MultStarTwo = 5,
    MultStarThree = 6,
    Parabola = 7,
    LongTriangle = 8,
    CenterTriangle = 9,
    DroppingBall = 10,
};

class BDObstacleNode : public engine::Node {
public:
    static BDObstacleNode* create(BDObstacleType type) { return engine::create<BDObstacleNode>(type); }
    /// A type outside the ten builds an empty pattern.
    bool init(BDObstacleType type);

    virtual float getActiveHeight() const { return activeHeight; }

    /// A ball against the left or right wall, spinning or turned to face across; not added.
    static BDObstacleSprite* createObstalceSprite(bool left, float y, float scale, bool rotating);

private:
    void initOneTriangle01();
    void initTwoTriangle01();
    void initMoveLeftRight(int count);
    void initMultStar(int count);
    void initParabola();
    void initLongTringle(int count);
    void initCenterTriangle();
    void initOneTriangle01WithDroppingBall();
    /// Drops a small ball from above the screen onto `trigger`, from which it bounces away.
    void dropBall(BDObstacleSprite* trigger);

    float activeHeight = 0;
};
