/*
 * Generates the corridor as a chain: each new piece starts where the walls of the last one ended,
 * then draws its run and the width of the piece after it. One layout for vertical and one for
 * horizontal pieces turns these into wall ends. The shared instance keeps the chain until it is
 * cleared, so a new round must clear it before asking for its first piece.
 */
#include <cmath>
#include <cstdlib>

#include "Classes/scene/CrazyRun/CRRoadPoint.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kFirstWidth = 400;
constexpr float kFirstStartY = -600;

float randUnit() {
    return float(double(lrand48()) / 2147483648.0);
}

// Up or down: both walls end at one height, the outer wall of the coming turn runs on.
void layVertical(CRRoadPoint& p, float a, float sign, bool extendB) {
    // Going up after a Left piece 300 wide, A starts 300 below B: for a run of 500, A gets 800 and
    // B 500, and they end level. Before a left turn with a next width of 250, B then goes on to
    // 750.
    const float d = std::fabs(p.wallAStart.y - p.wallBStart.y);
    const bool aLower = p.wallAStart.y < p.wallBStart.y;
    p.wallAEnd = p.wallAStart + Vec2(0, sign * (aLower ? a + d : a));
    p.wallBEnd = p.wallBStart + Vec2(0, sign * (aLower ? a : a + d));
    (extendB ? p.wallBEnd : p.wallAEnd) += Vec2(0, sign * p.nextWidth);
}

// Left or right: both walls end at one x.
void layHorizontal(CRRoadPoint& p, float a, float sign, bool extendA) {
    // Going left, with A starting 300 further left than B and a run of 500, A gets 500 and B 800.
    const float d = std::fabs(p.wallAStart.x - p.wallBStart.x);
    const bool aFirst = p.wallAStart.x < p.wallBStart.x;
    p.wallAEnd = p.wallAStart + Vec2(sign * (aFirst ? a : a + d), 0);
    p.wallBEnd = p.wallBStart + Vec2(sign * (aFirst ? a + d : a), 0);
    (extendA ? p.wallAEnd : p.wallBEnd) += Vec2(sign * p.nextWidth, 0);
}

}  // namespace

CRRoadManager* CRRoadManager::getInstance() {
    return singleton::firstUse<CRRoadManager>([] { return new CRRoadManager(); });
}

void CRRoadManager::clear() {
    points_.clear();
    count_ = 0;
}

void CRRoadManager::layWalls(CRRoadPoint& p, float a) {
    switch (p.direction) {
        case CRRoadPoint::Up:
            layVertical(p, a, 1, p.nextDirection == CRRoadPoint::Left);
            break;
        case CRRoadPoint::Down:
            layVertical(p, a, -1, p.nextDirection != CRRoadPoint::Left);
            break;
        case CRRoadPoint::Left:
            layHorizontal(p, a, -1, p.nextDirection == CRRoadPoint::Up);
            break;
        case CRRoadPoint::Right:
            layHorizontal(p, a, 1, p.nextDirection != CRRoadPoint::Up);
            break;
    }
}

CRRoadPoint CRRoadManager::addRandPoints() {
    const engine::Size canvas = engine::director().visibleSize();
    CRRoadPoint piece;
    float run = 0;
    if (points_.empty()) {
        piece.wallAStart = Vec2(canvas.width / 2 - kFirstWidth / 2, kFirstStartY);
        piece.wallBStart = Vec2(canvas.width / 2 + kFirstWidth / 2, kFirstStartY);
        piece.direction = CRRoadPoint::Up;
        piece.width = kFirstWidth;
        // From -600, this run ends 300 below the top of the canvas.
        run = canvas.height + 300;
    } else {
        const CRRoadPoint& last = points_.back();
        piece.wallAStart = last.wallAEnd;
        piece.wallBStart = last.wallBEnd;
        piece.direction = CRRoadPoint::Direction(last.nextDirection);
        piece.width = last.nextWidth;
        // Between a third of the canvas width and all of it: 300 to 900 for a width of 900.
        run = canvas.width / 3 + canvas.width * 2 / 3 * randUnit();
    }
    piece.nextDirection = piece.direction == CRRoadPoint::Up ? CRRoadPoint::Left : CRRoadPoint::Up;
    piece.nextWidth = 250 + 150 * randUnit();
    layWalls(piece, run);
    points_.push_back(piece);
    ++count_;
    return piece;
}
