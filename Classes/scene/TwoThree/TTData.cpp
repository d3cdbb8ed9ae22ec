/*
 * Grows the path point by point into two parallel lists with the same indexes, in runs of random
 * length that alternate between up-right and up-left. generateNewData counts the points of the
 * current run and calls startNewRun once the run is full, which picks the next direction and
 * length and marks the last stored point as the corner. That mark is set after the point was
 * returned, so read it through getData, not from the returned copy. The one shared instance keeps
 * its lists, so clearData must come before a new path.
 */
#include "Classes/scene/TwoThree/TTData.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/TwoThree/TTCubeGroup.h"
#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A run holds one point more than its length, so these runs have nine. A jump of eight cubes thus
// meets at most one corner, which is all that one mirror offset can follow.
constexpr int kDoubleRunLength = 8;
constexpr int kShortestRun = 10;
constexpr int kRunLengthSpread = 30;
constexpr int kExchangedPoints = 17;  // count - 18 .. count - 2

// The cycle that changeDirection steps along.
constexpr TTDirection kCycle[] = {TTDirection::UpRight, TTDirection::UpLeft, TTDirection::DownLeft,
                                  TTDirection::DownRight};

int cycleIndex(TTDirection direction) {
    for (int i = 0; i < 4; ++i) {
        if (kCycle[i] == direction) {
            return i;
        }
    }
    return -1;
}

}  // namespace

float TTData::getTTAngle(TTDirection direction) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (direction) {
        case TTDirection::UpRight:
            return pi / 4;
        case TTDirection::DownLeft:
            return 5 * pi / 4;
        case TTDirection::UpLeft:
            return 3 * pi / 4;
        case TTDirection::DownRight:
            return 7 * pi / 4;
    }
    check(false, "no such direction");
    return 0;
}

void TTData::changeDirection(TTDirection current, bool forward, TTDirection& out) {
    int i = cycleIndex(current);
    if (!check(i >= 0, "no such direction")) {
        out = forward ? TTDirection::UpRight : TTDirection::DownRight;
        return;
    }
    // Three steps forward equal one step back and keep the index from going negative: back from
    // UpRight gives (0 + 3) % 4, DownRight.
    out = kCycle[(i + (forward ? 1 : 3)) % 4];
}

void TTData::changeDirectionForAutoVersion(TTDirection current, TTDirection& out) {
    out = current == TTDirection::UpRight ? TTDirection::UpLeft : TTDirection::UpRight;
}

bool TTData::isMoveRightDirection(TTDirection direction) {
    return direction == TTDirection::UpRight || direction == TTDirection::DownRight;
}

TTDataUtil* TTDataUtil::getInstance() {
    return singleton::firstUse<TTDataUtil>([] { return new TTDataUtil(); });
}

void TTDataUtil::clearData() {
    datas_.clear();
    secondDatas_.clear();
    runLength_ = kFirstRunLength;
    steps_ = 0;
    direction_ = TTDirection::UpRight;
    doubleRun_ = 0;
}

void TTDataUtil::startNewRun() {
    TTData::changeDirectionForAutoVersion(direction_, direction_);
    steps_ = 1;
    // doubleRun_ goes 0, 1, 2, 0: one draw in three starts a pair of short runs, and the run after
    // a pair is a long one without a draw.
    if (doubleRun_ == 0) {
        doubleRun_ = lrand48() % 3 == 0 ? 1 : 0;
    } else {
        doubleRun_ = (doubleRun_ + 1) % 3;
    }
    runLength_ = doubleRun_ != 0 ? kDoubleRunLength : kShortestRun + int(lrand48() % kRunLengthSpread);
    // Both lists are filled together, so one test covers them. The first new point does not exist
    // yet, so back() is still the old run's last cube.
    if (!datas_.empty()) {
        datas_.back().turning = true;
        secondDatas_.back().turning = true;
    }
}

TTData TTDataUtil::generateNewData() {
    // The first run counts from 0 and has 13 points, 0 to 12. Later runs enter with steps_ at 1,
    // so a length of 8 as the second run gives points 13 to 21.
    if (steps_ <= runLength_) {
        ++steps_;
    } else {
        startNewRun();
    }
    TTData point;
    if (datas_.empty()) {
        Size canvas = director().visibleSize();
        point.x = canvas.width / 2;
        point.y = canvas.height / 4;
    } else {
        float angle = TTData::getTTAngle(direction_);
        point.x = datas_.back().x + kStepLength * std::cos(angle);
        point.y = datas_.back().y + kStepLength * std::sin(angle);
    }
    point.direction = direction_;
    datas_.push_back(point);
    secondDatas_.push_back(point);
    return point;
}

const TTData& TTDataUtil::getData(int index, bool second) const {
    const std::vector<TTData>& list = second ? secondDatas_ : datas_;
    // The result is a reference, so a bad index needs an object that outlives the call.
    static const TTData none;
    if (!check(index >= 0 && index < int(list.size()), "no such path point")) {
        return none;
    }
    return list[size_t(index)];
}

void TTDataUtil::exchangeFirstAndSecondDatas() {
    int count = int(secondDatas_.size());
    // Point count - 19 is written below and must exist. With 150 points, 132 to 148 are swapped
    // and 131 loses its corner mark.
    if (count < kExchangedPoints + 2) {
        return;
    }
    TTCubeGroup* group =
        TwoThreeGameLayerBase::instance ? TwoThreeGameLayerBase::instance->getCubeGroup() : nullptr;
    for (int i = count - kExchangedPoints - 1; i <= count - 2; ++i) {
        std::swap(datas_[size_t(i)], secondDatas_[size_t(i)]);
        if (group) {
            group->exchangeCubeSprite(i);
        }
    }
    datas_[size_t(count - kExchangedPoints - 2)].turning = false;
}

bool TTDataUtil::getClosestPoint(Vec2 start, int count, TTDirection direction, float x, Vec2& point,
                                 int& steps) const {
    float angle = TTData::getTTAngle(direction);
    bool right = TTData::isMoveRightDirection(direction);
    for (int i = 1; i <= count; ++i) {
        Vec2 p{start.x + kStepLength * i * std::cos(angle), start.y + kStepLength * i * std::sin(angle)};
        // From x 0 going up-right, each step adds about 84.9, so an x of 200 is reached at step 3
        // (254.6). If count runs out first, point and steps stay untouched.
        if (right ? p.x >= x : p.x <= x) {
            point = p;
            steps = i;
            return true;
        }
    }
    check(false, "no point reaches x");
    return false;
}
