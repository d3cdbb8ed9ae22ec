// The dotted preview of a throw: dots along a parabola, shrinking towards its end.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class SpriteBatchNode;
}

class GLParTrackNode : public GLNode {
public:
    static GLParTrackNode* create() { return engine::create<GLParTrackNode>(); }
    bool init();

    /// Dots on the first `fraction` of a `count`-point arc `width` long and `height` high.
    void setParTrack(float width, float height, int count, float fraction, float opacity);
    void removeParTrack();

private:
    engine::SpriteBatchNode* batch_ = nullptr;  // a child
};
