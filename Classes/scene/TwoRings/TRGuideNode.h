// A pulsing line of guidance for TwoRings, low on the screen, gone once the player has
// tapped. The layer keeps a place for it but shows none.
#pragma once

#include "engine/scene/Node.h"

class TRGuideNode : public engine::Node {
public:
    static TRGuideNode* create() { return engine::create<TRGuideNode>(); }
    bool init();

    static constexpr float kY = 250;
    static constexpr float kSideMargin = 150;
    static constexpr float kPulseTime = 1;

    void guideFinished();
};
