// The pipes of the pipe game: one upright pipe, and a pair of them, one above and one
// below a gap, that scores once when the hero has flown through.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class FBObstacleSprite : public GLSPrite {
public:
    static constexpr float kWidth = 170;
    static constexpr int kTag = 3;

    static FBObstacleSprite* create() { return engine::create<FBObstacleSprite>(); }
    bool init();
};

class FBObstacleNode : public GLNode {
public:
    static constexpr float kHalfWidth = 85;
    static constexpr float kPassMargin = 20;  // the hero's left edge beyond the pipes' right edge
    static constexpr float kWidestGap = 450;
    static constexpr float kNarrowestGap = 400;

    static FBObstacleNode* create() { return engine::create<FBObstacleNode>(); }
    bool init();

    /// The gap of the `count`th pair placed: a unit narrower with each pair, down to 400.
    static float gapFor(int count);
    /// Opens the gap for the `count`th pair placed and waits to be passed again.
    void refresh(int count);
    void update(float dt) override;

    FBObstacleSprite* getTopPipe() const { return top_; }
    FBObstacleSprite* getBottomPipe() const { return bottom_; }
    bool getPassed() const { return passed_; }
    float getGap() const { return gap_; }

private:
    FBObstacleSprite* top_ = nullptr;     // a child
    FBObstacleSprite* bottom_ = nullptr;  // a child
    bool passed_ = false;
    float gap_ = kWidestGap;
};
