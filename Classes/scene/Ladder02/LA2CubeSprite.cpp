/*
 * Gives the shared cube code this staircase's own prop controller.
 */
#include "Classes/scene/Ladder02/LA2CubeSprite.h"

#include "Classes/scene/Ladder02/LA2PropController.h"

LAPropController* LA2CubeSprite::propController() const {
    return LA2PropController::getInstance();
}
