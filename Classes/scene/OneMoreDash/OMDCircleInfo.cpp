#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"

#include <cstdlib>

#include "Classes/util/Singleton.h"

OMDCircleInfoManager* OMDCircleInfoManager::getInstance() {
    return singleton::firstUse<OMDCircleInfoManager>([] { return new OMDCircleInfoManager(); });
}

void OMDCircleInfoManager::refreshForNewGame() {
    infos_.clear();
}

// No table of rings exists, so the draw chooses nothing; it is kept so that the circles'
// sizes and places come out of the generator in the same order as with rings.
OMDCircleInfo* OMDCircleInfoManager::getCircleInfo(int) {
    (void)lrand48();
    OMDCircleInfo* info = OMDCircleInfo::create();
    infos_.emplace_back(info);
    return info;
}
