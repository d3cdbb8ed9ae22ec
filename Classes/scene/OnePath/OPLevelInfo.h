// A OnePath level: the board's size, the bounds of the path's length, and the start cell.
#pragma once

#include "engine/core/Object.h"

class OPLevelInfo : public engine::Object {
public:
    bool init() { return true; }

    /// Every level is the same 6 x 4 board with paths of 15 to 20 cells; only the start cell
    /// is drawn anew.
    void refreshWithLevel(int level);

    int rows = 0;
    int columns = 0;
    int minLength = 0;
    int maxLength = 0;
    int startRow = 0;
    int startColumn = 0;
};
