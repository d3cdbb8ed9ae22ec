// The world of a climbing game and its camera: it moves down under a hero who climbs above
// screen height 1000, and never back up. The game's camera node hands it the hero each frame.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class ClimbScrollNode : public GLNode {
public:
    bool init() { return true; }

    static constexpr float kHeroTop = 1000;

protected:
    /// Moves the world down so that `hero`, if any, is not drawn above kHeroTop.
    void follow(const engine::Node* hero);
};
