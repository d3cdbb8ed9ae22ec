// The grid of the GreedySnake game: 11 columns across the screen and as many rows of about
// the same height as fit, with a ring of hidden cells just outside it through which the
// queue passes from one edge to the opposite one.
#pragma once

#include "engine/core/Geometry.h"

/// The way a figure walks; the numbering is the game's own.
enum class Direction : int { Down = 1, Up = 2, Left = 3, Right = 4 };

/// A cell: rows from 1 at the top, columns from 1 at the left; 0 and the count + 1 are hidden.
struct GSPos {
    int row = 0;
    int column = 0;

    bool operator==(const GSPos&) const = default;
};

/// A cell of the path and the direction in which a figure leaves it.
struct GSStep {
    int row = 0;
    int column = 0;
    Direction direction = Direction::Left;

    GSPos pos() const { return {row, column}; }
};

class GSMapUtil {
public:
    static constexpr int kColumns = 11;

    static GSMapUtil* getInstance();

    /// Measures the grid for the canvas now running.
    void reset();
    int getRows() const { return rows_; }
    /// (rows + 1) / 2, as integers.
    int getMiddleRow() const { return (rows_ + 1) / 2; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    bool isHidden(GSPos pos) const;

    engine::Vec2 getGridPoint(int row, int column) const;
    /// One cell on in the step's direction, through the hidden ring to the opposite edge.
    GSPos getNextPos(const GSStep& step) const;
    /// The cell from which a step in that direction reaches `pos`: getNextPos undone.
    GSPos getPreviousPos(GSPos pos, Direction direction) const;

private:
    GSMapUtil() = default;

    int rows_ = 1;
    float cellWidth_ = 1, cellHeight_ = 1, height_ = 1;
};

bool isReverseDirection(Direction a, Direction b);
Direction reverseOf(Direction direction);
