/*
 * A growing wave that removes the thorns it reaches. init starts the updates at scale 0, spread
 * grows and fades it in, and removeSelf ends it.
 */
#include "Classes/scene/Orbitum/OBLeadClearCircle.h"

#include "Classes/scene/Orbitum/OBToolGroup.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "engine/actions/Actions.h"

bool OBLeadClearCircle::init() {
    if (!GLSPrite::init("ob_circle.png")) {
        return false;
    }
    setScale(0);
    scheduleUpdate();
    return true;
}

void OBLeadClearCircle::spread() {
    setOpacity(0);
    run(engine::sequence(engine::spawn(engine::scaleTo(kGrowTime, kLargestScale), engine::fadeIn(kGrowTime)),
                         engine::removeSelf()));
}

void OBLeadClearCircle::update(float) {
    OrbitumGameLayerBase* layer = OrbitumGameLayerBase::instance;
    if (!layer) {
        return;
    }
    const engine::Vec2 centre = worldPosition();
    const float reach = getFactSize(true).width / 2;
    for (OBToolSprite* thorn : layer->getToolGroup()->getEnemySprites()) {
        // World positions make the two comparable whatever their parents are. A thorn goes once
        // its position, not its edge, is within half the wave's current width.
        if ((thorn->worldPosition() - centre).length() <= reach) {
            thorn->removeFromParent();
        }
    }
}
