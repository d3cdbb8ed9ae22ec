/*
 * Keeps one shared controller whose draw ends without a prop on each path.
 */
#include "Classes/scene/Ladder02/LA2PropController.h"

#include <cstdlib>

LA2PropController* LA2PropController::getInstance() {
    static LA2PropController* instance = new LA2PropController();
    return instance;
}

void LA2PropController::clearData() {
    LAPropController::clearData();
    // Emptied after the base reset, so that nothing the reset leaves in the table survives.
    table().clear();
    setTotalWeight(0);
}

LAPropType LA2PropController::generateProp(int row, int, bool) {
    if (getLockCount() >= 1 || row < kFirstPropRow) {
        return LAPropType::None;
    }
    const LAPropData& last = getLastPropData();
    // After a prop at row 20, rows up to 24 stop here.
    if (last.type != LAPropType::None && row - last.row < kSpacing) {
        return LAPropType::None;
    }
    // The chance is drawn, but nothing is left to draw a kind from.
    lrand48();
    // The draw above still advances the shared lrand48 sequence, so dropping it would shift later
    // draws.
    return LAPropType::None;
}
