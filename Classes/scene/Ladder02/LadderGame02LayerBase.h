// The second form of the automatic Ladder game: a staircase of rows of five and four cubes
// that scales with the window, no power-ups, and a first tap that picks the direction by the
// half it lands on. Everything else plays as the first Ladder layer does.
#pragma once

#include "Classes/scene/Ladder/LadderGameLayerBase.h"

class LadderGame02LayerBase : public LadderGameLayerBase {
public:
    ~LadderGame02LayerBase() override;
    using LadderGameLayerBase::init;
    bool init();

    /// The running second Ladder layer.
    static LadderGame02LayerBase* instance;

    bool eventTouchBegan(engine::Touch& touch) override;
    /// The first tap, and the first after a revive, set the direction; the others reverse it.
    void dealTouch(bool left) override;

protected:
    LAScrollNode* createScrollNode() const override;
    LACubeGroup* createCubeGroup() const override;
    LARoleSprite* createRoleSprite() const override;
    LAPropController* getPropController() const override;
};
