/*
 * Sorts a fixed table into lists by level and draws one entry at random from the level that the
 * group counter reaches. The lists are filled once in the constructor and only read afterwards.
 */
#include "Classes/scene/Flappy/FLHoopInfoManager.h"

#include <cstdlib>

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

namespace {

struct Row {
    int level;
    FLHoopInfo info;
};

// Harder levels bring narrower hoops, more of them and moving ones.
const Row kRows[] = {
    {0, {580, 29, 1, false}},    {1, {550, 27.5f, 1, false}}, {2, {520, 26, 1, false}},
    {2, {550, 27.5f, 2, false}}, {2, {550, 27.5f, 1, true}},  {3, {490, 24.5f, 1, false}},
    {3, {520, 26, 2, false}},    {3, {520, 26, 1, true}},     {3, {550, 27.5f, 3, false}},
    {3, {550, 27.5f, 2, true}},  {4, {460, 23, 1, false}},    {4, {490, 24.5f, 2, false}},
    {4, {490, 24.5f, 1, true}},  {4, {520, 26, 3, false}},    {4, {520, 26, 2, true}},
    {4, {550, 27.5f, 3, true}},
};

constexpr int kLastLevel = 4;

}  // namespace

FLHoopInfoManager* FLHoopInfoManager::getInstance() {
    return singleton::firstUse<FLHoopInfoManager>([] { return new FLHoopInfoManager(); });
}

FLHoopInfoManager::FLHoopInfoManager() {
    int level = 0;
    for (const Row& row : kRows) {
        level = row.level;
        infos_[level].push_back(row.info);
    }
    // The table has to end with the rows of kLastLevel; a new highest level means changing that
    // constant and getLevel() too.
    engine::check(level == kLastLevel, "FLHoopInfoManager");
}

// The bounds are inclusive: counter 7 is still level 1, 8 is level 2.
int FLHoopInfoManager::getLevel(int groupCounter) {
    if (groupCounter <= 2) {
        return 0;
    }
    if (groupCounter <= 7) {
        return 1;
    }
    if (groupCounter <= 25) {
        return 2;
    }
    return groupCounter <= 60 ? 3 : 4;
}

FLHoopInfo FLHoopInfoManager::getHoopInfo(int groupCounter) const {
    const std::vector<FLHoopInfo>& rows = infos_.at(getLevel(groupCounter));
    // Each row of a level is about equally likely: counter 10 means level 2, which has three rows.
    return rows[size_t(lrand48() % long(rows.size()))];
}
