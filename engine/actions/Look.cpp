// Actions that write a value: fades, tints, scales and rotations, and the animation.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// t is not clamped here, so a t outside 0..1 gives a value beyond a or b; the steps below that
// store bytes clamp the result themselves.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// An interval action that reads its start when it starts and writes a blend each step.
class Tween : public IntervalAction {
public:
    using Begin = std::function<void(Node*)>;
    using Step = std::function<void(Node*, float)>;
    bool init(float duration, Begin begin, Step step) {
        begin_ = std::move(begin);
        step_ = std::move(step);
        return initDuration(duration);
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        // delay() passes an empty Begin, and calling an empty std::function throws. step_ gets no
        // such test, so init() must be given a real one.
        if (begin_) {
            begin_(target);
        }
    }
    void update(float t) override {
        if (target_) {
            step_(target_, t);
        }
    }

private:
    Begin begin_;
    Step step_;
};

/// State shared between a tween's begin and step.
template <class T>
std::shared_ptr<T> state() {
    // Both lambdas of one action capture the same pointer: begin fills the pair when the action
    // starts, and step reads it on each update. Starting the action again overwrites the pair with
    // the node's values at that moment.
    return std::make_shared<T>();
}

// The goal is asked for at start, not when the action is made, so the blend begins from whatever
// opacity the node has by then.
ActionPtr fade(float duration, std::function<uint8_t(Node*)> goal) {
    auto s = state<std::pair<float, float>>();
    return create<Tween>(
        duration,
        [s, goal = std::move(goal)](Node* n) {
            *s = {float(n->opacity()), float(goal(n))};
        },
        [s](Node* n, float t) {
            // Converting a float outside the byte's range is undefined, so the clamp has to come
            // before the cast. The cast drops the fraction: halfway from 0 to 255 is 127.5 and is
            // stored as 127.
            n->setOpacity(uint8_t(std::clamp(lerp(s->first, s->second, t), 0.f, 255.f)));
        });
}

ActionPtr tint(float duration, std::function<Color3B(Color3B)> goal) {
    auto s = state<std::pair<Color3B, Color3B>>();
    return create<Tween>(
        duration,
        [s, goal = std::move(goal)](Node* n) {
            *s = {n->color(), goal(n->color())};
        },
        [s](Node* n, float t) {
            auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::clamp(lerp(a, b, t), 0.f, 255.f)); };
            n->setColor(
                {mix(s->first.r, s->second.r), mix(s->first.g, s->second.g), mix(s->first.b, s->second.b)});
        });
}

ActionPtr scale(float duration, std::function<Vec2(Vec2)> goal) {
    auto s = state<std::pair<Vec2, Vec2>>();
    return create<Tween>(
        duration,
        [s, goal = std::move(goal)](Node* n) {
            Vec2 from{n->scaleX(), n->scaleY()};
            *s = {from, goal(from)};
        },
        [s](Node* n, float t) {
            n->setScale(lerp(s->first.x, s->second.x, t), lerp(s->first.y, s->second.y, t));
        });
}

// Unlike the goals of the other helpers, `delta` returns a change, so the pair holds the start and
// the amount to add, not the start and the end.
ActionPtr rotate(float duration, std::function<float(float)> delta) {
    auto s = state<std::pair<float, float>>();
    return create<Tween>(
        duration,
        [s, delta = std::move(delta)](Node* n) {
            *s = {n->rotation(), delta(n->rotation())};
        },
        [s](Node* n, float t) { n->setRotation(s->first + s->second * t); });
}

/// An action of no duration.
class Instant : public InstantAction {
public:
    bool init(std::function<void(Node*)> function) {
        function_ = std::move(function);
        return true;
    }
    // The progress value is ignored: the function runs in full on each update that finds a target.
    void update(float) override {
        if (target_) {
            function_(target_);
        }
    }

private:
    std::function<void(Node*)> function_;
};

ActionPtr instant(std::function<void(Node*)> function) {
    return create<Instant>(std::move(function));
}

class Animate : public IntervalAction {
public:
    bool init(Animation* animation) {
        if (!animation) {
            return false;
        }
        animation_ = animation;
        return initDuration(animation->duration());
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        // No frame index is -1, so the first update after a start sets its frame even if the last
        // run ended on that same one.
        shown_ = -1;
    }
    void update(float t) override {
        // Only sprites have frames to set; on another kind of node the action runs its time and
        // changes nothing.
        auto* sprite = dynamic_cast<Sprite*>(target_);
        const auto& frames = animation_->frames();
        if (!sprite || frames.empty()) {
            return;
        }
        // Progress covers all loops together. With 4 frames and 2 loops count is 8: t = 0.5 gives
        // index 4, which the modulo below turns into frame 0 of the second loop. At t = 1 the
        // index would be 8, and the min holds it at 7, the last frame. The epsilon keeps a t that
        // rounding left just under a boundary from showing the earlier frame.
        int count = int(frames.size()) * int(animation_->loops());
        int index = std::min(count - 1, int(t * float(count) + kTimeEpsilon));
        // Several updates usually fall within one frame, and the sprite is touched only when the
        // index changes. With zero loops the index is -1, equal to the initial shown_, so no frame
        // is set.
        if (index == shown_) {
            return;
        }
        shown_ = index;
        sprite->setFrame(frames[size_t(index) % frames.size()].get());
    }

private:
    // Holds a reference, as frames() is read on every update long after init() has returned.
    Ref<Animation> animation_;
    int shown_ = -1;
};

}  // namespace

ActionPtr fadeIn(float duration) {
    return fade(duration, [](Node*) { return uint8_t(255); });
}
ActionPtr fadeOut(float duration) {
    return fade(duration, [](Node*) { return uint8_t(0); });
}
ActionPtr fadeTo(float duration, uint8_t opacity) {
    return fade(duration, [opacity](Node*) { return opacity; });
}
ActionPtr tintTo(float duration, Color3B colour) {
    return tint(duration, [colour](Color3B) { return colour; });
}
ActionPtr tintBy(float duration, int dr, int dg, int db) {
    return tint(duration, [=](Color3B c) {
        // The sum is made in int and clamped before it is narrowed: 250 + 20 becomes 255, where a
        // byte would wrap to 14.
        auto add = [](int v, int d) { return uint8_t(std::clamp(v + d, 0, 255)); };
        return Color3B{add(c.r, dr), add(c.g, dg), add(c.b, db)};
    });
}
ActionPtr scaleTo(float duration, float s) {
    return scaleTo(duration, s, s);
}
ActionPtr scaleTo(float duration, float sx, float sy) {
    return scale(duration, [=](Vec2) { return Vec2{sx, sy}; });
}
ActionPtr scaleBy(float duration, float s) {
    return scaleBy(duration, s, s);
}
ActionPtr scaleBy(float duration, float sx, float sy) {
    // Factors multiply the scale found at start: a node at 2 with a factor of 1.5 ends at 3.
    return scale(duration, [=](Vec2 from) { return Vec2{from.x * sx, from.y * sy}; });
}
ActionPtr rotateTo(float duration, float degrees) {
    return rotate(duration, [degrees](float from) {
        // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes +20,
        // so the node turns on to 370 and not back through 340 degrees. The fmod first removes
        // whole turns, so one correction of 360 is enough to land within -180..180.
        float delta = std::fmod(degrees - from, 360.0f);
        if (delta > 180) {
            delta -= 360;
        }
        if (delta < -180) {
            delta += 360;
        }
        return delta;
    });
}
ActionPtr rotateBy(float duration, float degrees) {
    return rotate(duration, [degrees](float) { return degrees; });
}
ActionPtr show() {
    return instant([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
    return instant([](Node* n) { n->setVisible(false); });
}
ActionPtr toggleVisibility() {
    // Visibility is read when the action runs, so repeating it flips the node each time.
    return instant([](Node* n) { n->setVisible(!n->isVisible()); });
}
ActionPtr flipX(bool flipped) {
    return instant([flipped](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n)) {
            s->setFlippedX(flipped);
        }
    });
}
ActionPtr flipY(bool flipped) {
    return instant([flipped](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n)) {
            s->setFlippedY(flipped);
        }
    });
}
ActionPtr place(Vec2 position) {
    return instant([position](Node* n) { n->setPosition(position); });
}
ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node*) {
        auto keep = function;  // the action may be dropped from inside
        keep();
    });
}
ActionPtr removeSelf() {
    return instant([](Node* n) { n->removeFromParent(); });
}
ActionPtr delay(float duration) {
    // The interval itself does the waiting; the step has nothing to write but must exist, since
    // update() calls it unchecked.
    return create<Tween>(duration, Tween::Begin{}, [](Node*, float) {});
}
ActionPtr animate(Animation* animation) {
    return create<Animate>(animation);
}

}  // namespace engine
