// A direction on screen, as swipes, grid hops and effects name it. Other values mean none.
#pragma once

enum class GLDirection : int {
    None = 0,
    Left = 1,
    Up = 2,
    Right = 3,
    Down = 4,
};
