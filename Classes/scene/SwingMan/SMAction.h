// The SwingMan throw: the FlyUp parabola between two x bounds, whose failed check of its
// fractions names the reverse.
#pragma once

#include "Classes/scene/FlyUp/FUAction.h"

class SMParabola : public FUParabola {
public:
    static SMParabola* create(float duration, float width, float height, float startFraction,
                              float endFraction, float limitFraction, float leftBound, float rightBound,
                              BoundCallback callback) {
        return engine::create<SMParabola>(duration, width, height, startFraction, endFraction, limitFraction,
                                          leftBound, rightBound, std::move(callback));
    }
    bool init(float duration, float width, float height, float startFraction, float endFraction,
              float limitFraction, float leftBound, float rightBound, BoundCallback callback);
};
