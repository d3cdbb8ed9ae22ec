// The background holder of a game: parallax clouds and mountains that follow the view's
// own motion at a fraction of it, recycled by endless strips.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class ParallaxNode;
}

class GLGameView : public GLNode {
public:
    static GLGameView* create() { return engine::create<GLGameView>(); }
    bool init();
    /// Keeps the clouds and mountains where the view's motion, or an ancestor's, puts them.
    void update(float dt) override;

    /// Clouds in the upper part of the window, at 0.3 of the view's horizontal motion.
    void addCloud();
    /// Clouds over the whole window, at 0.3 of the view's vertical motion.
    void addVerticalCloud();
    /// Mountains standing 50 units below `floorY`, at half the view's horizontal motion.
    void addMountain(float floorY);
    /// Drifts 100 units to the left every second, for ever.
    void runSlow();

    engine::ParallaxNode* getParallaxNode() const { return parallax_; }

private:
    engine::ParallaxNode* parallax_ = nullptr;  // a child
};
