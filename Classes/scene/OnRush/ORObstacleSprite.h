// The base of the OnRush obstacles: each stands on a ground tile, starts its motion when it
// is placed, and is passed once the runner's left edge is `extent` beyond its x.
#pragma once

#include "Classes/scene/SceneBase/CacheSprite.h"

namespace engine {
class FiniteTimeAction;
}
class ORGroundSprite;
class ORObstaclePhysicsSprite;

/// The obstacle kinds; there is no 6.
enum class ORObstacleType : int {
    SwingBall = 1,
    Punch = 2,
    Fan = 3,
    Spring = 4,
    Laser = 5,
    Crack = 7,
    BounceBall = 8,
    CircleBall = 9,
    Sword = 10,
    Thorn = 11,
    Punch02 = 12,
    ExpandBall = 13,
};

class ORObstacleSprite : public CacheSprite {
public:
    bool init();

    /// Clears the passed flag; each kind then starts its motion.
    virtual void refresh();
    /// Free for the pool and out of the tree.
    virtual void dead();
    /// The pass test; true once passed (the score grows then, silently).
    virtual bool checkPassed();
    virtual void roleRelive() {}
    virtual ORObstacleType getObstacleType() const { return type_; }
    virtual void setObstacleType(ORObstacleType type) { type_ = type; }
    virtual ORGroundSprite* getLinkedGroundSprite() const { return linkedGround_; }
    virtual void setLinkedGroundSprite(ORGroundSprite* ground) { linkedGround_ = ground; }
    virtual bool getPassed() const { return passed_; }
    virtual void setPassed(bool passed) { passed_ = passed; }

    float getExtent() const { return extent_; }
    /// A coin at a random x within the extent, on the floor.
    void addCoinSprite();

    /// The free height above the floor: the window's height less 780.
    static float freeHeight();

protected:
    void setExtent(float extent) { extent_ = extent; }
    /// A deadly part added to `parent` (this obstacle when null).
    ORObstaclePhysicsSprite* addPart(const char* picture, engine::Vec2 anchor,
                                     engine::Node* parent = nullptr);
    /// Runs `loop` for ever on `node` after `delay`.
    static void runLoopAfter(engine::Node* node, float delay, engine::FiniteTimeAction* loop);

private:
    float extent_ = 0;
    ORObstacleType type_ = ORObstacleType::SwingBall;
    ORGroundSprite* linkedGround_ = nullptr;  // owned by the ground group
    bool passed_ = false;
};
