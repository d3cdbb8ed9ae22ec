/*
 * Turns a jump's number into height, duration and scrolled distance, and builds the vertical path
 * that THRoleSprite runs as an action. THStageGroup uses the same figures to space its stages, so
 * a change here moves both.
 */
#include "Classes/scene/Thief/THJumpDataManager.h"

#include <vector>

#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"

THJumpDataManager* THJumpDataManager::getInstance() {
    static auto* instance = new THJumpDataManager();  // lives for the whole run
    return instance;
}

THJumpData THJumpDataManager::getJumpData(int n, float f) const {
    THJumpData data;
    // At f = 1, n = 0, 1 and 2 give 600, 450 and 300.
    data.height = (kFirstHeight - kStepDown * float(n - 1)) * f;
    data.duration = VKMathUtil::getInstance()->getFallDuration(kFirstHeight, kFirstDuration, data.height);
    data.distance = kWorldSpeed * data.duration;
    return data;
}

engine::FiniteTimeAction* THJumpDataManager::getJumpAction(float width, float t, float h, bool real,
                                                           int k) const {
    std::vector<engine::Vec2> points;
    const float half = width / 2, end = float(k) * width;
    for (int i = 1; i <= kPathPoints; ++i) {
        const float s = end * float(i) / kPathPoints;
        // The width cancels out: s / half is 2 * k * i / kPathPoints. A real jump with k = 3 ends
        // 24 h below its start, a fall with k = 1 ends 4 h below.
        const float y =
            real ? h - h * ((s - half) / half) * ((s - half) / half) : -h * (s / half) * (s / half);
        points.push_back({0, y});
    }
    return engine::splineBy(float(k) * t, std::move(points), 0);
}
