// One cell of a TrueMan monster's path, with the direction of the hop that reaches it
// (none for the starting cell).
#pragma once

#include "Classes/scene/SceneBase/GLDirection.h"
#include "Classes/scene/SceneBase/GLPos.h"

struct TMStepInfo {
    int row = 0;
    int column = 0;
    GLDirection direction = GLDirection::None;

    GLPos pos() const { return {row, column}; }
    bool operator==(const TMStepInfo&) const = default;
};
