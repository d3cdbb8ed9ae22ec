// The FillAll level table: the grid size, the number of monsters, the monsters' step interval
// and the holes of every level. The table holds thirty levels; later ones are 8 x 8 and faster.
#pragma once

#include <vector>

/// One level's data.
struct FAData {
    int rows = 0;
    int columns = 0;
    int monsters = 0;
    float stepInterval = 1;
    int holes = 0;

    void clear() {}
};

class FACubeLevelManager {
public:
    static FACubeLevelManager* getInstance();

    /// The data of `level`, counted from 1.
    FAData getCubeLevel(int level) const;
    int getTableSize() const { return int(levels_.size()); }

private:
    FACubeLevelManager();

    std::vector<FAData> levels_;
};
