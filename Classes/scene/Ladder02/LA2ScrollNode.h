// The parent that carries the second Ladder staircase down the screen: four rows a second.
#pragma once

#include "Classes/scene/Ladder/LAScrollNode.h"
#include "Classes/scene/Ladder02/LA2LogicUtil.h"

class LA2ScrollNode : public LAScrollNode {
public:
    static LA2ScrollNode* create() { return engine::create<LA2ScrollNode>(); }

    static constexpr float kRowsPerSecond = 4;

    float getScrollSpeed() const override {
        return LA2LogicUtil::getInstance()->getRowHeight() * kRowsPerSecond;
    }
};
