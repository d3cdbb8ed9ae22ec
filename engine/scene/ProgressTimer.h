// A sprite shown in part: a radial sweep clockwise from twelve o'clock, or a bar growing from
// its midpoint in the directions of its change rate. Anchored at its centre.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);
    ProgressTimer();

    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    /// Where a bar grows from, in the sprite's normalised space; (0, 0) for left or bottom.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// Which axes a bar grows along: (1, 0) horizontal, (0, 1) vertical.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Sprite* sprite() const { return sprite_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    void drawBar(Renderer& renderer, const Affine& world);
    void drawRadial(Renderer& renderer, const Affine& world);
    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f}, rate_{1, 1};
};

/// Moves a progress timer's percentage to a value.
FiniteTimeAction* progressTo(float duration, float percent);
FiniteTimeAction* progressFromTo(float duration, float from, float to);

}  // namespace engine
