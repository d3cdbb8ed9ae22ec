// One Thief stage: a floor slab and a ceiling slab 400 units above it, around the centre of
// its gap. The node stands at the stage's centre x and at y 0.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class NineSliceSprite;
}

class THStageNode : public engine::Node {
public:
    static constexpr float kHalfGap = 200;
    static constexpr float kSlabBorder = 40;

    static THStageNode* s_lastVisitedStageNode;

    static THStageNode* create() { return engine::create<THStageNode>(); }
    ~THStageNode() override;
    bool init();

    virtual float getPreWorldPosX() const { return preWorldPosX_; }
    virtual void setPreWorldPosX(float x) { preWorldPosX_ = x; }
    virtual bool getVisited() const { return visited_; }
    virtual void setVisited(bool visited) { visited_ = visited; }
    virtual float getCenterY() const { return centreY_; }

    /// Lays the slabs out `width` wide around a gap centred at `centreY`; the first stage
    /// has no ceiling and counts as visited.
    void resetStatus(bool first, float centreY, float width);
    float getWidth() const { return width_; }
    engine::NineSliceSprite* getCeiling() const { return ceiling_; }
    engine::NineSliceSprite* getFloor() const { return floor_; }
    float getWorldX() const { return worldPosition().x; }

private:
    engine::NineSliceSprite* ceiling_ = nullptr;  // children of the stage
    engine::NineSliceSprite* floor_ = nullptr;
    float centreY_ = 0, width_ = 0;
    bool visited_ = false;
    float preWorldPosX_ = 0;
};
