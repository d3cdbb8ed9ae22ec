// Shapes drawn in solid colours: dots, thick segments, polygons and circles, kept until cleared.
// Shapes of any alpha are kept, so that a transparent one still clips as a stencil.
#pragma once

#include <vector>

#include "engine/render/Display.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() { return true; }

    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F colour);
    void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border);
    void drawSolidRect(Vec2 origin, Vec2 corner, Color4F colour);
    void drawSolidCircle(Vec2 centre, float radius, int segments, Color4F colour);
    void clear();
    bool isEmpty() const { return vertices_.empty(); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    void triangle(Vec2 a, Vec2 b, Vec2 c, uint32_t colour);
    std::vector<Vertex> vertices_;  // in the node's space
    std::vector<uint16_t> indices_;
};

uint32_t packColour(Color4F colour);

}  // namespace engine
