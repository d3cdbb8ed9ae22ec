// The hero animations: for each kind, the frame names, frame range and rate; builds them
// into the engine's animation cache at launch and hands out animations and actions.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Flow.h"
#include "engine/render/Animation.h"

/// A kind of hero animation. 1 to 15 exist once per hero skin; 16 has none.
enum class AnimType : int {
    Walk = 1,
    Flappy = 2,
    Up = 3,
    Down = 4,
    Right = 5,
    LeftUp = 6,
    BodyDead = 7,
    Jump = 8,
    FaceUp = 9,
    FaceDown = 10,
    FaceRight = 11,
    FaceDie = 12,
    Needle = 13,
    Slide = 14,
    Stand = 15,
    None = 16,
    ColorNinja = 17,  // the Rirev Arari enemies
    SwingFly = 18,    // the propeller fan
    LaJump = 19,
    TtJump = 20,
};

/// One animation: frames prefix + first .. prefix + last, at a rate.
struct AnimModel {
    std::string prefix;
    int first = 0;
    int last = 0;
    float fps = 0;

    /// The picture of frame i.
    std::string frameName(int i) const;
    /// The animation's key in the animation cache.
    std::string key() const;
};

class AnimManager {
public:
    static AnimManager* getInstance();

    /// n is the hero id for kinds 1 to 15, the enemy colour for 17, ignored otherwise.
    AnimModel getAnimModel(AnimType type, int n);
    void addAnimationToCacheWithModel(const AnimModel& model);
    void addAnimationToCache(AnimType type, int n);
    /// Registers every animation of every hero and game.
    void load();

    /// Null when the animation is not cached.
    engine::Animation* getAnimationWithModel(const AnimModel& model);
    engine::Animation* getAnimation(AnimType type, int n);
    engine::FiniteTimeAction* getAnimate(AnimType type, int n);
    engine::RepeatForever* getRepeatForever(AnimType type, int n);
    engine::SpriteFrame* getAnimationFrameWithModel(const AnimModel& model, int i);
    engine::SpriteFrame* getAnimationFrame(AnimType type, int i, int n);
    /// Frames a to b (1-based, inclusive) of the cached animation, played once.
    engine::Animation* getRangeAnimationWithModel(const AnimModel& model, int a, int b);
    engine::Animation* getRangeAnimation(AnimType type, int a, int b, int n);

private:
    AnimManager() = default;
};
