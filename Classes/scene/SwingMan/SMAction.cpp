#include "Classes/scene/SwingMan/SMAction.h"

#include "engine/core/Log.h"

bool SMParabola::init(float duration, float width, float height, float startFraction, float endFraction,
                      float limitFraction, float leftBound, float rightBound, BoundCallback callback) {
    engine::check(startFraction <= endFraction, "reverse");
    return FUParabola::init(duration, width, height, startFraction, endFraction, limitFraction, leftBound,
                            rightBound, std::move(callback));
}
