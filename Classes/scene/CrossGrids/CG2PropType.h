// What a CrossGrids cell can carry.
#pragma once

enum class CG2PropType : int {
    Chicken = 0,
    Bone = 1,
    JumpingMonster = 2,
};
