// A cube of the second Ladder staircase: as wide as the window's share of 150 units, and
// always drawn in its first texture variant.
#pragma once

#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder02/LA2LogicUtil.h"

class LA2CubeSprite : public LACubeSprite {
public:
    static LA2CubeSprite* create() { return engine::create<LA2CubeSprite>(); }

    float getCubeWidth() const override { return LA2LogicUtil::cubeWidth(); }
    float getHalfDepth() const override {
        return LA2LogicUtil::cubeWidth() * LA2LogicUtil::kPictureAspect / 2;
    }

protected:
    int drawTextureVariant() const override { return 1; }
    LAPropController* propController() const override;
};
