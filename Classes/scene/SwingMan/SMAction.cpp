#include "Classes/scene/SwingMan/SMAction.h"

#include "engine/core/Log.h"

bool SMParabola::init(float duration, float width, float height, float startFraction, float endFraction,
                      float limitFraction, float leftBound, float rightBound, BoundCallback callback) {
    // Its own check replaces the one of the plain throw, so a bad pair of fractions logs once.
    engine::check(startFraction <= endFraction, "reverse");
    initCurve(duration, width, height, startFraction, endFraction, limitFraction);
    setBounds(leftBound, rightBound, std::move(callback));
    return true;
}
