/*
 * Supplies the one shared geometry object and the window-dependent scale behind its sizes.
 */
#include "Classes/scene/Ladder02/LA2LogicUtil.h"

#include "engine/core/Director.h"

LA2LogicUtil* LA2LogicUtil::getInstance() {
    static LA2LogicUtil* instance = new LA2LogicUtil();
    return instance;
}

// A window 1620 wide gives 1.5, which makes a cube 225 wide.
float LA2LogicUtil::widthScale() {
    return engine::director().visibleSize().width / kDesignWidth;
}
