/*
 * Gives the lane its own box row and a runner that slides, and turns touches into slides or jumps.
 */
#include "Classes/scene/NerverDie02/ND2GameBase.h"

#include "Classes/scene/NerverDie02/ND2Runner.h"
#include "Classes/scene/NerverDie02/ND2StickNodeLine.h"
#include "engine/input/EventDispatcher.h"

using namespace engine;

OJStickNodeLine* ND2GameBase::createLine(bool rightToLeft) {
    return ND2StickNodeLine::createWithDirection(rightToLeft);
}

OJRunner* ND2GameBase::createRunner(bool rightToLeft) {
    return ND2Runner::createWithDirection(rightToLeft);
}

ND2Runner* ND2GameBase::getSlider() const {
    // The unchecked cast rests on createRunner, which makes an ND2Runner; an override must keep to
    // that type.
    return static_cast<ND2Runner*>(getRunner());
}

void ND2GameBase::touchInLane(const Touch& touch) {
    const Rect& rect = getTouchRect();
    if (touch.location.y <= rect.origin.y + rect.size.height / 2) {
        getSlider()->runRotate();
    } else {
        getSlider()->runJump();
    }
}
