// One deadly stick of a pair: the upright pipe picture with a body of its whole size.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class JFSingleStick : public GLSPrite {
public:
    static JFSingleStick* create() { return engine::create<JFSingleStick>(); }
    bool init();

    static constexpr float kWidth = 146, kLength = 1600;
};
