// A developer's trial of a curved clipping area: a background clipped to the area under a
// spline across the window, timed in the log.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/render/Display.h"

namespace engine {
class DrawNode;
}

class GLTestLayer : public BaseLayer {
public:
    static GLTestLayer* create() { return engine::create<GLTestLayer>(); }
    bool init();

    /// Fills the area between the x axis and the cardinal spline of `tension` through the
    /// points, from n + 1 points of the spline.
    static void mydrawCardinalSpline(engine::DrawNode* drawNode, const std::vector<engine::Vec2>& points,
                                     float tension, unsigned int n, engine::Color4F colour);
};
