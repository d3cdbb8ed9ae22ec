// The column of a climbing game: five obstacles 1800 apart, as its children in order of
// making. Each one passed scores; the lowest one leaves once it is half a window below the
// screen, and a new one goes on top.
//
// `Self` is the game's column: it provides `addNewObstacle()`, which makes the next obstacle
// and hands it to `placeNext`, and `Layer`, whose running instance holds the score. The
// members are defined in ClimbObstacleGroupImpl.h, which the game's column source includes to
// instantiate them.
#pragma once

#include <cstddef>

#include "Classes/scene/SceneBase/GLNode.h"

template <class Self, class Obstacle>
class ClimbObstacleGroup : public GLNode {
public:
    static Self* create() { return engine::create<Self>(); }
    bool init();

    /// The next obstacle to pass.
    virtual Obstacle* getTargetObstacleNode() const { return target_; }

    void update(float dt) override;

    int getCounter() const { return counter_; }
    Obstacle* getObstacle(size_t i) const;

    static constexpr int kAlive = 5;
    static constexpr float kSpacing = 1800;

protected:
    /// Adds a made obstacle on top, at counter x 1800 + `firstY`, and lays it out; nothing
    /// when it could not be made.
    void placeNext(Obstacle* node, float firstY);

private:
    void checkObstacles();

    int counter_ = 0;
    Obstacle* target_ = nullptr;  // a child
};
