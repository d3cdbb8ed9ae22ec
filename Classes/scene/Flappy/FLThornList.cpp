#include "Classes/scene/Flappy/FLThornList.h"

#include "engine/core/Log.h"

bool FLThornList::init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
    if (!GLThornList::init(top, bottom)) {
        return false;
    }
    unscheduleUpdate();
    lastDoorIndex_ = 0;
    return true;
}

GLThornGroup* FLThornList::getNextThornDoorIndex(float x) {
    int index = lastDoorIndex_ + 1;
    // One turn of the ring at most: past it every pair has been looked at.
    for (int steps = 0; getThornGroup(index)->positionX() < x + kDoorDistance && steps < kGroupCount;
         ++steps) {
        ++index;
        engine::check(index < getPlacedCount(), "getNextThornDoorIndex");
    }
    lastDoorIndex_ = index;
    return getThornGroup(index);
}
