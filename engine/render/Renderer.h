// Turns nodes' quads and triangles into display calls: design units to window pixels,
// off-screen quads culled, consecutive triangles of one texture and blend sent together.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Display.h"

namespace engine {

class Renderer {
public:
    void begin(Display* display, Size design, Size window, Color4F clear);
    void end();

    /// A textured quad: `corners` in design units (bottom left, bottom right, top right,
    /// top left), `uv` alike. Culled when it misses the window.
    void quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
              Blend blend = Blend::Premultiplied);
    /// Triangles in design units.
    void triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                   Blend blend = Blend::Premultiplied);
    void flush();

    Display* display() const { return display_; }
    Size design() const { return design_; }
    /// Design units to window pixels.
    Affine toWindow() const { return toWindow_; }

private:
    Display* display_ = nullptr;
    Size design_, window_;
    Affine toWindow_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    TextureId texture_ = 0;
    Blend blend_ = Blend::Premultiplied;
};

/// A colour as a vertex value, alpha premultiplied.
uint32_t packColour(Color3B colour, uint8_t opacity);

}  // namespace engine
