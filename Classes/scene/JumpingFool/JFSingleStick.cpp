/*
 * Makes a stick's sprite and hazard body, failing without its picture.
 */
#include "Classes/scene/JumpingFool/JFSingleStick.h"

bool JFSingleStick::init() {
    if (!GLSPrite::init("fl_obstacle.png")) {
        return false;
    }
    tiePhysicsBox(kTouchableBitmask, kHazardTag, {kWidth, kLength}, false);
    return true;
}
