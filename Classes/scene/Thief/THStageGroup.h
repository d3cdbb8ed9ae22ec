// The Thief's chain of stages: eight of them, each placed again past the last one once it has
// scrolled off to the left, at a gap and a step that two jumps can always cross. Every frame
// it lets the hero run off the end of a stage, land on a floor, or crash into a ceiling or
// the side of a floor.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

class THRoleSprite;
class THStageNode;

class THStageGroup : public engine::Node {
public:
    static constexpr int kStageCount = 8;
    static constexpr float kGapMargin = 500;  // gap centres keep this far from the top and bottom
    static constexpr float kFloorDepth = 2000;

    static THStageGroup* create(THRoleSprite* hero) { return engine::create<THStageGroup>(hero); }
    bool init(THRoleSprite* hero);

    /// Places the stage past the one placed last (or as the first one, when none is).
    void resetStatus(THStageNode* stage);
    /// The offset of the next stage from the last: a wider gap comes with a smaller step, up
    /// when `up`.
    engine::Vec2 getRandStageDistancePoint(bool up) const;
    void startRun();
    void stopRun();
    void update(float dt) override;

    THStageNode* getStage(int i) const { return stages_[size_t(i)]; }
    THStageNode* getLastStage() const { return last_; }

private:
    void checkRunEnd(THStageNode& stage);
    void checkJumpCollision(THStageNode& stage);
    /// Lands on the floor, crashes into its side, or passes a floor already behind.
    void meetFloor(THStageNode& stage, const engine::Rect& floor);

    THRoleSprite* hero_ = nullptr;  // a child of the layer, which outlives the group
    std::array<THStageNode*, kStageCount> stages_{};
    THStageNode* last_ = nullptr;
};
