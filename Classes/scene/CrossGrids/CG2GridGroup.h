// The rows of CrossGrids: nine cells each, one above the other from row 0 upwards without
// end. Every row but the lowest slides left or right at its own speed. Rows that have sunk
// far below the screen leave it and a new row is made at the top, so 15 rows show at all
// times.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLPos.h"
#include "engine/scene/Node.h"

class CG2GridSprite;

class CG2GridGroup : public engine::Node {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr int kColumns = 9;
    static constexpr int kRowsShown = 15;
    static constexpr float kRowZeroHeight = 350;
    static constexpr float kGoneHeight = -200;                  // a row this low in the world leaves
    static constexpr float kSlowest = 200, kSpeedSpread = 150;  // units per second
    static constexpr int kPropOdds = 3;                         // one return in three brings a prop
    static constexpr int kBatchCapacity = 29;

    static CG2GridGroup* create() { return engine::create<CG2GridGroup>(); }
    bool init();

    /// s: the window's width over the design width.
    static float unit();
    /// X: a fifth of the window's width, so that columns 2 to 6 fill the screen.
    static float gridDistanceX();
    /// Y: 1.2 X.
    static float gridDistanceY();
    virtual float getGridDistanceX() const { return gridDistanceX(); }
    virtual float getGridDistanceY() const { return gridDistanceY(); }

    /// Column 4 lies at the centre of the screen and row 0 at height 350.
    engine::Vec2 getGridPoint(GLPos pos) const;
    /// A cell of a row made so far, shown or not; null for a row not yet made.
    CG2GridSprite* getGridSprite(GLPos pos) const;
    /// The cell of `row` nearest to `point`; of equally near cells the lowest column.
    CG2GridSprite* getNearestGirdSprite(engine::Vec2 point, int row) const;
    void generateLineGrids(int row);
    /// Replaces the lowest row once it has sunk low enough; one row a frame at most.
    void checkStatus();
    /// The revive: the row stops sliding for good, loses its props and its cells go home.
    void adjustGridsForContinueWithRow(int row);

    int getLowestRow() const { return lowestRow_; }
    int getRowsMade() const { return int(rows_.size()); }

private:
    void wrapped(CG2GridSprite* cell, bool left);

    // Every row made keeps its place; a row that has left the screen keeps its cells too.
    std::vector<std::vector<engine::Ref<CG2GridSprite>>> rows_;
    int lowestRow_ = 0;
};
