// Turns nodes' quads and triangles into display calls: design units to window pixels,
// off-screen quads culled, consecutive triangles of one texture and blend sent together.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Display.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer {
public:
    /// Visits a subtree and draws what it submits: by global z, then in tree order.
    void drawTree(Node* root, const Affine& parentWorld);
    /// The nodes that a draw of this subtree would draw, in order, with their world transforms.
    std::vector<std::pair<Node*, Affine>> order(Node* root);
    /// Called by Node::visit for each node that shows.
    void submit(Node* node, const Affine& world) { items_.push_back({node->globalZ(), node, world}); }

    void begin(Display* display, Size design, Size window, Color4F clear);
    void end();
    /// Draws into the current render target of the display: one unit is one pixel.
    void beginTarget(Display* display, Size size);

    /// A textured quad: `corners` in design units (bottom left, bottom right, top right,
    /// top left), `uv` alike. Culled when it misses the window.
    void quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
              Blend blend = Blend::Premultiplied);
    /// The same for the rectangle (0, 0)-(size) of a node whose world transform is given.
    void rect(const Affine& world, Size size, const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
              Blend blend = Blend::Premultiplied);
    /// Triangles in design units.
    void triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                   Blend blend = Blend::Premultiplied);
    /// The same for a node's own vertices, placed by its world transform on the way in, so
    /// that large shapes are not copied first.
    void triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Affine& world,
                   TextureId texture, Blend blend = Blend::Premultiplied);
    void flush();

    Display* display() const { return display_; }
    /// True while a clipping stencil is drawn: transparent nodes then draw their geometry too.
    bool drawingMask() const { return drawingMask_; }
    void setDrawingMask(bool on) { drawingMask_ = on; }
    Size design() const { return design_; }
    /// Design units to window pixels.
    Affine toWindow() const { return toWindow_; }

private:
    void addQuad(const Vertex (&v)[4], TextureId texture, Blend blend);
    template <class Place>
    void addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                      Blend blend, Place place);
    struct Item {
        float z;
        Node* node;
        Affine world;
    };
    std::vector<Item> collect(Node* root, const Affine& parentWorld);
    void recycle(std::vector<Item> items);

    std::vector<Item> items_;
    std::vector<std::vector<Item>> spare_;
    Display* display_ = nullptr;
    Size design_, window_;
    Affine toWindow_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    TextureId texture_ = 0;
    Blend blend_ = Blend::Premultiplied;
    bool drawingMask_ = false;
};

/// A colour as a vertex value, alpha premultiplied.
uint32_t packColour(Color3B colour, uint8_t opacity);

}  // namespace engine
