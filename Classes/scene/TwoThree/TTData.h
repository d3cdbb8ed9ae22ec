// The staircase's path: one point per cube index, with the run's direction and the mark of
// the corner cube after which the staircase turns.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// The direction of a run; only up-right and up-left occur in play.
enum class TTDirection : int { UpRight = 0, DownLeft = 1, UpLeft = 2, DownRight = 3 };

struct TTData {
    float x = 0, y = 0;
    TTDirection direction = TTDirection::UpRight;
    bool turning = false;

    static float getTTAngle(TTDirection direction);
    /// Steps along the cycle up-right, up-left, down-left, down-right.
    static void changeDirection(TTDirection current, bool forward, TTDirection& out);
    static void changeDirectionForAutoVersion(TTDirection current, TTDirection& out);
    static bool isMoveRightDirection(TTDirection direction);

    engine::Vec2 position() const { return {x, y}; }
};

class TTDataUtil {
public:
    static TTDataUtil* getInstance();

    static constexpr float kStepLength = 120;  // between neighbouring cubes
    static constexpr int kFirstRunLength = 12;

    void clearData();
    /// Appends and returns the point of the next cube index.
    TTData generateNewData();
    /// The point at that index, of the second list when `second` is set.
    const TTData& getData(int index, bool second = false) const;
    int getDataCount() const { return int(datas_.size()); }

    void exchangeFirstAndSecondDatas();
    /// The first point from `start` along the direction, in steps of 120, whose x reaches x.
    bool getClosestPoint(engine::Vec2 start, int count, TTDirection direction, float x, engine::Vec2& point,
                         int& steps) const;

private:
    TTDataUtil() = default;
    void startNewRun();

    std::vector<TTData> datas_, secondDatas_;
    int steps_ = 0, runLength_ = kFirstRunLength;
    TTDirection direction_ = TTDirection::UpRight;
    int doubleRun_ = 0;
};
