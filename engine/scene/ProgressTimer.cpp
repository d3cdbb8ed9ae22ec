/*
 * Draws part of a sprite's frame as geometry of its own: the wrapped sprite is not drawn as a node
 * but only supplies the frame and the colour, while transform, content size and opacity come from
 * the timer. A bar becomes one quad and a radial sweep a fan of triangles. Both are worked out in
 * a unit square with y up, then scaled by the content size for the corners and passed through uvAt
 * for the texture. The actions at the end animate the percentage through setPercentage, so its
 * clamp holds for them too.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

ProgressTimer::ProgressTimer() {
    setAnchor({0.5f, 0.5f});
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return engine::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) {
        return false;
    }
    sprite_ = sprite;
    // The size is read once, here; a frame of another size set on the sprite later does not resize
    // the timer.
    setContentSize(sprite->contentSize());
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

namespace {
/// The picture's texture coordinates at a point of its normalised space (y up).
Vec2 uvAt(const SpriteFrame& frame, Vec2 n) {
    Rect r = frame.rect();
    float w = std::max(1.0f, float(frame.texture()->width())),
          h = std::max(1.0f, float(frame.texture()->height()));
    // Texture rows run downwards while n.y runs upwards, hence the subtraction from maxY. For a
    // rectangle 64 high at the top of a texture 128 high, n.y = 0 gives 0.5 and n.y = 1 gives 0.
    return {(r.minX() + n.x * r.size.width) / w, (r.maxY() - n.y * r.size.height) / h};
}
}  // namespace

void ProgressTimer::draw(Renderer& renderer, const Affine& world) {
    // A fully transparent timer is still drawn while the renderer is drawing a mask.
    if (!sprite_->frame() || percent_ <= 0 || (opacity() == 0 && !renderer.drawingMask())) {
        return;
    }
    type_ == Type::Bar ? drawBar(renderer, world) : drawRadial(renderer, world);
}

void ProgressTimer::drawBar(Renderer& renderer, const Affine& world) {
    float f = percent_ / 100;
    // Along each changing axis the shown part grows from the midpoint, [m (1 - f), m (1 - f) + f].
    auto span = [f](float rate, float mid) {
        // At 25 percent a midpoint of 0.5 gives 0.375 to 0.625, 0 gives 0 to 0.25 and 1 gives 0.75
        // to 1. The rate works as a switch: above zero the axis grows, otherwise it is shown
        // whole.
        return rate > 0 ? std::pair{mid * (1 - f), mid * (1 - f) + f} : std::pair{0.0f, 1.0f};
    };
    auto [x0, x1] = span(rate_.x, midpoint_.x);
    auto [y0, y1] = span(rate_.y, midpoint_.y);
    Vec2 lo{x0, y0}, hi{x1, y1};
    Size s = contentSize();
    const SpriteFrame& frame = *sprite_->frame();
    Vec2 n[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    Vec2 corners[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = world.apply({n[i].x * s.width, n[i].y * s.height});
        uv[i] = uvAt(frame, n[i]);
    }
    renderer.quad(corners, uv, frame.texture()->id(), packColour(sprite_->color(), opacity()));
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& world) {
    const SpriteFrame& frame = *sprite_->frame();
    Size s = contentSize();
    uint32_t colour = packColour(sprite_->color(), opacity());
    // A fan from the midpoint; points on the unit square's edge, clockwise from the top.
    auto edge = [&](float turn) {
        float a = turn * 6.2831853f;
        Vec2 d{std::sin(a), std::cos(a)};
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge. An eighth of a turn gives d = (0.707, 0.707) and k = 0.707, so the corner
        // (1, 1). The clamp below removes rounding errors.
        float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return Vec2{std::clamp(0.5f + d.x * k, 0.f, 1.f), std::clamp(0.5f + d.y * k, 0.f, 1.f)};
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    auto add = [&](Vec2 n) {
        Vec2 p = world.apply({n.x * s.width, n.y * s.height});
        Vec2 uv = uvAt(frame, n);
        vertices.push_back(Vertex{p.x, p.y, uv.x, uv.y, colour});
    };
    add(midpoint_);
    // Up to 64 steps for a full turn, 16 at 25 percent and never fewer than two. At 100 percent
    // steps 8, 24, 40 and 56 land on the corners.
    int steps = std::max(2, int(std::ceil(percent_ / 100 * 64)));
    for (int i = 0; i <= steps; ++i) {
        add(edge(percent_ / 100 * float(i) / float(steps)));
    }
    for (int i = 1; i <= steps; ++i) {
        // Vertex 0 is the midpoint and the edge points are 1 to steps + 1, so the last triangle
        // ends on the last vertex added.
        indices.insert(indices.end(), {0, uint16_t(i), uint16_t(i + 1)});
    }
    renderer.triangles(vertices, indices, frame.texture()->id());
}

namespace {
class ProgressAction : public IntervalAction {
public:
    bool init(float duration, float from, float to, bool fromCurrent) {
        from_ = from, to_ = to, fromCurrent_ = fromCurrent;
        return initDuration(duration);
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        auto* timer = dynamic_cast<ProgressTimer*>(target);
        // The starting value is read when the action starts, not when it is created, so a
        // progressTo carries on from whatever the timer shows by then. The 0 that progressTo
        // passes is overwritten here.
        if (fromCurrent_ && timer) {
            from_ = timer->percentage();
        }
    }
    void update(float t) override {
        if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
            timer->setPercentage(from_ + (to_ - from_) * t);
        }
    }

private:
    float from_ = 0, to_ = 0;
    bool fromCurrent_ = false;
};
}  // namespace

FiniteTimeAction* progressTo(float duration, float percent) {
    return create<ProgressAction>(duration, 0.0f, percent, true);
}
FiniteTimeAction* progressFromTo(float duration, float from, float to) {
    return create<ProgressAction>(duration, from, to, false);
}

}  // namespace engine
