// The second Ladder staircase: laid out by its own geometry, its guided path turning by a
// coin flip at every row, and half the cubes off the path holes from the sixth row on, at
// most three to a row.
#pragma once

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder02/LA2LogicUtil.h"

class LA2CubeGroup : public LACubeGroup {
public:
    static LA2CubeGroup* create() { return engine::create<LA2CubeGroup>(); }

    static constexpr int kCompleteRows = 5;
    static constexpr int kMostHoles = 3;

    const LALogicUtil& logic() const override { return *LA2LogicUtil::getInstance(); }

protected:
    LACubeSprite* createCubeSprite() const override;
    LAPathData nextGuidedStep() override;
    LACubeStatus randomStatus(int row, int column) const override;
    int getMaxHoles() const override { return kMostHoles; }
};
