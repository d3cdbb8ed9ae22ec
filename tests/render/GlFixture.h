// A real OpenGL ES window under X for the renderer's tests, with small drawing helpers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"

namespace test {

constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

/// Four corners and two triangles of an axis-aligned rectangle in pixels.
struct Quad {
    std::array<engine::Vertex, 4> vertices;
    std::array<uint16_t, 6> indices{0, 1, 2, 2, 1, 3};

    Quad(float x, float y, float w, float h, uint32_t colour)
        : vertices{{{x, y, 0, 1, colour},
                    {x + w, y, 1, 1, colour},
                    {x, y + h, 0, 0, colour},
                    {x + w, y + h, 1, 0, colour}}} {}
};

class GlTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override;
    void TearDown() override;

    void draw(const Quad& quad, engine::TextureId texture = 0,
              engine::Blend blend = engine::Blend::Premultiplied) {
        display_->drawTriangles(quad.vertices, quad.indices, texture, blend);
    }
    /// The pixel at (x, y) from the bottom left of the last frame, premultiplied.
    std::array<int, 4> pixel(const engine::Image& image, int x, int y) const {
        const uint8_t* p = image.at(x, image.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<engine::GlDisplay> display_;
};

}  // namespace test
