// One DoubleEater track: an endless column pair of cells, numbered downwards from the top
// row at the start. Rows that leave the top of the screen are recycled and a new one is
// made at the bottom; a recycled row keeps its empty entry so that the index stays the row.
#pragma once

#include <vector>

#include "Classes/scene/DoubleEater/DEGridSprite.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteBatchNode;
}
class DEUnitGameBase;

class DEGridGroup : public engine::Node {
public:
    static constexpr int kInitRows = 20;
    static constexpr int kPropFreeRows = 7;  // rows 0 to 6 hold nothing
    static constexpr int kPropGap = 3;       // rows from one prop to the next, at least
    static constexpr float kTopLine = 600;   // row 0 lies this far below the top
    static constexpr float kRowSpacing = 200;

    static DEGridGroup* create(DEUnitGameBase* unit) { return engine::create<DEGridGroup>(unit); }
    bool init(DEUnitGameBase* unit);

    /// A cell's centre in its unit's space.
    engine::Vec2 getGridPoint(GLPos pos) const;
    /// Null for a row not made yet or already recycled.
    DEGridSprite* getGridSprite(GLPos pos) const;
    void generateNewGridSprites(int row);
    void generateInitGridSPrites();
    /// Recycles the top row once it has left the screen; one row a frame at most.
    void checkCubesPosition();
    void removeGirdSprites(int row);
    void showRoadCubeGrids();
    /// Empties rows first to last, both included.
    void clearGridSpritesToNormal(int first, int last);

    DEUnitGameBase* getUnit() const { return unit_; }
    int getLowestRow() const { return lowestRow_; }
    int getRowCount() const { return int(rows_.size()); }

private:
    DEUnitGameBase* unit_ = nullptr;            // the parent
    engine::SpriteBatchNode* batch_ = nullptr;  // a child; holds every cell
    std::vector<std::vector<DEGridSprite*>> rows_;
    int lowestRow_ = 0;
    int lastPropRow_ = -1;
};
