// A cell of the TrueMan grid: the shared grid cell, 130 units wide at the design width.
#pragma once

#include "Classes/scene/SceneBase/GLGridSprite.h"

class TMGridSprite : public GLGridSprite {
public:
    static TMGridSprite* create() { return engine::create<TMGridSprite>(); }
    using GLGridSprite::init;
    bool init();
};
