// The benchmark's moving sprites: N pictures of 64 x 64 pixels from one texture that
// drift, bounce off the window's sides and turn, each drawn as its own two triangles
// in the way that the scene's sprites hand them to the display.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Display.h"

namespace bench {

class SpriteField {
public:
    SpriteField(int count, float width, float height, engine::TextureId texture);

    /// Moves and turns every sprite by one frame.
    void update(float seconds);
    void draw(engine::Display& display) const;

private:
    struct Sprite {
        engine::Vec2 position, velocity;
        float rotation, spin;  // degrees, degrees per second
    };

    void corners(const Sprite& sprite, std::array<engine::Vertex, 4>* out) const;

    std::vector<Sprite> sprites_;
    float width_, height_;
    engine::TextureId texture_;
};

}  // namespace bench
