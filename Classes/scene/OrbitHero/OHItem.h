// A chicken or a bone of OrbitHero: it appears at the top of the outermost track and spirals
// inward at a speed of its own until the centre swallows it.
#pragma once

#include "Classes/scene/OrbitHero/OHCircleBy.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class OHItem : public GLSPrite {
public:
    enum class Type : int { Chicken = 0, Bone = 1 };

    static constexpr float kWidth = 70;  // x the unit
    static constexpr engine::Vec2 kAnchor{0.5f, -0.15f};
    static constexpr float kBodyFactor = 0.5f;
    static constexpr float kFadeInTime = 0.5f;
    static constexpr float kSwallowTime = 0.3f;
    // A lap of the outermost track takes 2.8 to 4.2 s, divided by 1 to 1.5.
    static constexpr float kSlowestLap = 2.8f, kLapSpread = 1.4f, kSpeedSpread = 0.5f;

    static OHItem* create(Type type) { return engine::create<OHItem>(type); }
    static OHItem* createRand();
    bool init(Type type);
    Type getType() const { return type_; }

    /// Fades in and spirals inward from the top of the outermost track.
    void startRun();
    /// The end of the spiral: shrinks into the centre and goes.
    void goend();

    OHCircleBy* getCircle() const { return circle_; }
    float getStartRadius() const { return startRadius_; }

private:
    Type type_ = Type::Chicken;
    float startRadius_ = 0;
    engine::Ref<OHCircleBy> circle_;
};
