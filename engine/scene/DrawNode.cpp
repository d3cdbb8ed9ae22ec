/*
 * Turns shapes into triangles and keeps them until clear. All shapes end in triangle, which
 * appends to one vertex list and one index list in the node's space; draw hands these to the
 * renderer, fading a copy when the node is not fully opaque.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

// Multiplies the colour by its alpha and packs it with red in the lowest byte. Half-transparent
// red (1, 0, 0, 0.5) gives 128 for both red and alpha, so 0x80000080.
uint32_t packColour(Color4F c) {
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.r * c.a) | byte(c.g * c.a) << 8 | byte(c.b * c.a) << 16 | byte(c.a) << 24;
}

DrawNode* DrawNode::create() {
    return engine::create<DrawNode>();
}

void DrawNode::triangle(Vec2 a, Vec2 b, Vec2 c, uint32_t colour) {
    // Indices have 16 bits. Vertices come in threes, so the last triangle accepted starts at 64998
    // and brings the total to 65001; later ones are dropped.
    if (vertices_.size() > 65000) {
        return;
    }
    auto base = uint16_t(vertices_.size());
    for (Vec2 p : {a, b, c}) {
        vertices_.push_back(Vertex{p.x, p.y, 0, 0, colour});
    }
    for (int i = 0; i < 3; ++i) {
        indices_.push_back(uint16_t(base + i));
    }
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, int segments, Color4F colour) {
    uint32_t c = packColour(colour);
    // Fewer than three segments would enclose no area.
    segments = std::max(3, segments);
    for (int i = 0; i < segments; ++i) {
        float a0 = 6.2831853f * float(i) / float(segments), a1 = 6.2831853f * float(i + 1) / float(segments);
        triangle(centre, centre + Vec2{std::cos(a0), std::sin(a0)} * radius,
                 centre + Vec2{std::cos(a1), std::sin(a1)} * radius, c);
    }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F colour) {
    Vec2 along = (to - from).normalized();
    // Perpendicular to the segment and as long as the radius: along (1, 0) with radius 2 gives (0,
    // 2).
    Vec2 side{-along.y * radius, along.x * radius};
    uint32_t c = packColour(colour);
    triangle(from - side, to - side, to + side, c);
    triangle(from - side, to + side, from + side, c);
    drawSolidCircle(from, radius, 12, colour);
    drawSolidCircle(to, radius, 12, colour);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border) {
    if (points.size() < 2) {
        return;
    }
    // Transparent shapes are kept: as a clipping stencil they clip by their geometry alone.
    uint32_t c = packColour(fill);
    // A fan from the first point, so the outline should be convex. Four points give two triangles;
    // two points give none, only a border.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        triangle(points[0], points[i], points[i + 1], c);
    }
    if (borderWidth > 0) {
        for (size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last point to the first.
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth / 2, border);
        }
    }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 corner, Color4F colour) {
    drawPolygon({origin, {corner.x, origin.y}, corner, {origin.x, corner.y}}, colour, 0, {});
}

// The indices refer to the vertices, so both lists are emptied together.
void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const Affine& world) {
    if (vertices_.empty()) {
        return;
    }
    float alpha = float(opacity()) / 255;
    if (alpha >= 1) {
        // Stencils of long curves hold many thousands of vertices: placed without a copy.
        renderer.triangles(vertices_, indices_, world, 0);
        return;
    }
    // The stored shapes must stay unfaded and in the node's space for the next frame, so a copy is
    // changed.
    std::vector<Vertex> placed = vertices_;
    for (Vertex& v : placed) {
        Vec2 p = world.apply({v.x, v.y});
        v.x = p.x, v.y = p.y;
        uint32_t out = 0;
        for (int s = 0; s < 32; s += 8) {
            // Colours are premultiplied, so all four bytes shrink alike. At opacity 128 a byte of
            // 100 becomes 50, the fraction being cut off.
            out |= uint32_t(float((v.rgba >> s) & 0xFF) * alpha) << s;
        }
        v.rgba = out;
    }
    renderer.triangles(placed, indices_, 0);
}

}  // namespace engine
