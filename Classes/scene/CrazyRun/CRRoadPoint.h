// One straight piece of the CrazyRun corridor, and the generator that chains the pieces: each
// leads up or left, bounded by two walls whose outer side runs on past the inner one by the
// next piece's width, so that the next piece starts flush with this one's end.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

struct CRRoadPoint {
    enum Direction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

    engine::Vec2 wallAStart, wallAEnd;  // left wall going up, lower wall going left
    engine::Vec2 wallBStart, wallBEnd;  // right wall going up, upper wall going left
    Direction direction = Up;
    int nextDirection = Left;
    float width = 0;
    float nextWidth = 0;
    std::vector<engine::Vec2> itemPoints;  // pickup places: none are generated
};

class CRRoadManager {
public:
    static CRRoadManager* getInstance();

    /// Generates the next piece from the last one and keeps it.
    CRRoadPoint addRandPoints();
    void clear();
    const std::vector<CRRoadPoint>& getPoints() const { return points_; }
    int getCount() const { return count_; }

    /// The corridor geometry apart from the random draws: sets both wall ends of a piece
    /// whose starts, direction and next width are set, for a run of `length`.
    static void layWalls(CRRoadPoint& piece, float length);

private:
    std::vector<CRRoadPoint> points_;
    int count_ = 0;
};
