// A cell of a game's grid: its row, then its column. Each grid game decides where row 0
// lies and which way the rows count.
#pragma once

struct GLPos {
    int row = 0;
    int column = 0;

    bool operator==(const GLPos&) const = default;
};
