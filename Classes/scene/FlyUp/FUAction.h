// A throw along a downward parabola whose sideways position is kept between two x bounds: a
// point past one is mirrored back inside, and the callback hears which bound was met (true
// for the left one).
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/VKParabola.h"

class FUParabola : public VKParabola {
public:
    using BoundCallback = std::function<void(bool left)>;

    static FUParabola* create(float duration, float width, float height, float startFraction,
                              float endFraction, float limitFraction, float leftBound, float rightBound,
                              BoundCallback callback) {
        return engine::create<FUParabola>(duration, width, height, startFraction, endFraction, limitFraction,
                                          leftBound, rightBound, std::move(callback));
    }
    bool init(float duration, float width, float height, float startFraction, float endFraction,
              float limitFraction, float leftBound, float rightBound, BoundCallback callback);
    FUParabola* reverse() const { return nullptr; }

    void update(float t) override;

protected:
    void setBounds(float leftBound, float rightBound, BoundCallback callback);

private:
    float leftBound_ = 0, rightBound_ = 0;
    BoundCallback callback_;
};
