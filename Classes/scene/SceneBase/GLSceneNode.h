// A layered landscape behind a scene: a sky, two bands of hills, a foreground, a row of
// trees and one of flowers, each sliding at its own share of the node's motion and
// wrapping round endlessly.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ParallaxNode;
}

class GLSceneNode : public engine::Node {
public:
    static GLSceneNode* create(float value) { return engine::create<GLSceneNode>(value); }
    bool init(float value);

    /// Slides the landscape by `velocity` every second, for ever.
    void runWithVelocity(engine::Vec2 velocity);
    void stopRun();
    engine::ParallaxNode* getParallax() const { return parallax_; }

private:
    void addHills();
    void addRows();

    engine::ParallaxNode* parallax_ = nullptr;  // a child
    float value_ = 0;                           // kept for the callers that give it
};
