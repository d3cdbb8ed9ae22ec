/*
 * Works out each level from its number alone; the level counter is the only state.
 */
#include "Classes/scene/AA2/AA2Manager.h"

#include <algorithm>

#include "Classes/util/Singleton.h"

namespace {

constexpr int kPresetCount = 6;
constexpr int kShortestQueue = 6;
constexpr float kBaseSpeed = 100;
constexpr float kStageGain = 0.2f;

}  // namespace

AA2Manager* AA2Manager::getInstance() {
    return singleton::firstUse<AA2Manager>([] { return new AA2Manager(); });
}

AA2GkInfo AA2Manager::getGkInfo(int level) {
    int stage = level / kLevelsPerStage;
    AA2GkInfo info;
    info.presetCount = kPresetCount;
    // Level 9 is the third level of stage 1, so it has 2 + 6 = 8 throws.
    info.queueLength = level % kLevelsPerStage + kShortestQueue;
    // Stage 0 turns at 120, stage 1 at 140; from stage 7 on, 260 and more are cut to 250.
    info.speed = std::min(kBaseSpeed * (1 + kStageGain * float(stage + 1)), kTopSpeed);
    info.constantSpeed = stage % 2 == 0;
    return info;
}

int AA2Manager::getScoreBeforeCurGK() const {
    int sum = 0;
    for (int level = 0; level < level_; ++level) {
        sum += getGkInfo(level).queueLength;
    }
    return sum;
}
