// The geometry of the Ladder's staircase: where a cube and a hero's feet stand, and which cube
// a jump of one to four rows reaches. Rows count upwards from the starting row; odd rows hold
// six cubes, even rows five, each row shifted half a cube from the one below.
#pragma once

#include "engine/core/Geometry.h"

enum class LADirection : int { Left = 0, Right = 1 };

enum class LACubeStatus : int { Normal = 0, Empty = 1 };

/// A cube of the staircase and the jump that reaches it.
struct LAPathData {
    int row = 0;
    int column = 0;
    int steps = 1;  // rows covered by the jump that reaches this cube
    LADirection direction = LADirection::Left;
};

class LALogicUtil {
public:
    static LALogicUtil* getInstance();
    virtual ~LALogicUtil() = default;

    static constexpr float kCubeSpacing = 138;
    static constexpr float kRowHeight = 125.4f;
    static constexpr float kFirstRowY = 500;
    static constexpr float kFeetAbove = 45;

    static int rowLength(int row) { return row % 2 != 0 ? 6 : 5; }

    /// The lattice's numbers; a staircase of other proportions overrides them.
    virtual int getRowLength(int row) const { return rowLength(row); }
    /// The rows that hold one cube more than their neighbours.
    virtual bool isLongRow(int row) const { return row % 2 != 0; }
    virtual float getCubeSpacing() const { return kCubeSpacing; }
    virtual float getRowHeight() const { return kRowHeight; }
    virtual float getFeetAbove() const { return kFeetAbove; }

    /// In the scroll parent's space.
    engine::Vec2 getCubePosition(int row, int column) const;
    engine::Vec2 getRolePosition(int row, int column) const;
    engine::Vec2 getRolePosition(const LAPathData& data) const {
        return getRolePosition(data.row, data.column);
    }
    LAPathData getNextPathData(const LAPathData& from, LADirection direction, int steps) const;
    /// The cube one row below on the given side (0 lower left, 1 lower right).
    LAPathData getPrePathData(const LAPathData& cube, int side) const;
    bool isInvalidPathData(const LAPathData& data) const;
    /// An edge column, or outside the row.
    bool isUnsavePathData(const LAPathData& data) const;

protected:
    LALogicUtil() = default;
};
