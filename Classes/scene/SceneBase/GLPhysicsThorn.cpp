/*
 * Puts two window-wide hazard boxes on sprites of zero opacity, so that they act without being
 * seen.
 */
#include "Classes/scene/SceneBase/GLPhysicsThorn.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Director.h"

bool GLPhysicsThorn::init(float floorY) {
    engine::Size window = engine::director().visibleSize();
    // Centres lie half a zone inwards: floorY 100 gives 150, covering 100 to 200.
    for (float y : {window.height - kZoneHeight / 2, floorY + kZoneHeight / 2}) {
        GLSPrite* zone = GLSPrite::create("gl_loading.png");
        zone->setOpacity(0);
        zone->tiePhysicsBox(kTouchableBitmask, kHazardTag, {window.width, kZoneHeight}, false);
        zone->setPosition(window.width / 2, y);
        addChild(zone);
    }
    return true;
}
