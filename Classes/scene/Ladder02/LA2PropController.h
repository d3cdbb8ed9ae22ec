// The power-ups of the second Ladder staircase: the same kinds and nodes as the first one's,
// but no table to draw them from, so that a place that passes the spacing and the chance
// still gets no prop.
#pragma once

#include "Classes/scene/Ladder/LAPropController.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LAPropNodeFactory.h"

using LA2PropType = LAPropType;
using LA2PropNode = LAPropNode;
using LA2PropNodeFactory = LAPropNodeFactory;

class LA2PropController : public LAPropController {
public:
    static LA2PropController* getInstance();

    static constexpr int kFirstPropRow = 16;
    static constexpr int kSpacing = 5;
    static constexpr int kChance = 10;

    /// A clean slate, with an empty table.
    void clearData() override;
    LAPropType generateProp(int row, int column, bool onPath) override;

private:
    LA2PropController() = default;
};
