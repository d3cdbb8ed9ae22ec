// A plain skateboard, 250 x 75: a deck on two wheels that spin from the moment it is made.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"
#include "engine/scene/Sprite.h"

class GLSkateBoard : public GLNode {
public:
    static GLSkateBoard* create() { return engine::create<GLSkateBoard>(); }
    bool init();
    /// Both wheels spin clockwise, 540 degrees a second, for ever.
    void startRoll();
    void stopRoll();
    engine::Sprite* getWheel(int i) const { return wheels_[i]; }

private:
    engine::Sprite* wheels_[2] = {};  // children
};
