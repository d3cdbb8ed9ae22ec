// A coin to collect inside a game: touching it adds one coin to the player's total, once,
// and tells the coin counters.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

/// How a coin moves when it is made; no kind moves it in this build.
enum class GLCoinActionType : int { None = 0, Spin = 1 };

class GLCoinSprite : public GLSPrite {
public:
    /// A coin added to `parent` at `position`; `withPhysics` gives it a touchable circle body
    /// and the coin tag, `checkPosition` removes it once it has scrolled off the left edge.
    static GLCoinSprite* generateCoinSprite(engine::Node* parent, engine::Vec2 position,
                                            GLCoinActionType type, bool withPhysics, bool checkPosition);

    /// The spin that GLCoinActionType::Spin asks for; coins keep still in this game.
    void runCameraAction() {}
    /// Collects the coin; only the first call counts.
    void activate();
    /// Blinks for ever, untouchable while it is faded out.
    void runFadeInOut();

private:
    void removeWhenOffScreen();

    bool collected_ = false;
};
