// A hero that falls apart: it shows its fallen body upside down with its pieces scattered
// round it, laid out by one of two tables.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class GLRoleDeadSprite {
public:
    /// Shows the fallen body of `type` (0 or 1), turned 180 degrees, and adds its pieces.
    static void showDead(GLRoleSprite* hero, RoleDeadType type);
};
