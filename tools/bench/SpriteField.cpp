#include "tools/bench/SpriteField.h"

#include <cmath>
#include <numbers>
#include <random>

namespace bench {

namespace {

constexpr float kHalf = 32;  // half the side of a sprite
constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 2, 1, 3};

}  // namespace

SpriteField::SpriteField(int count, float width, float height, engine::TextureId texture)
    : width_(width), height_(height), texture_(texture) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, width), y(0, height), speed(-200, 200), spin(-180, 180);
    for (int i = 0; i < count; ++i) {
        sprites_.push_back({{x(random), y(random)}, {speed(random), speed(random)}, 0, spin(random)});
    }
}

void SpriteField::update(float seconds) {
    for (Sprite& s : sprites_) {
        s.position += s.velocity * seconds;
        if (s.position.x < 0 || s.position.x > width_) s.velocity.x = -s.velocity.x;
        if (s.position.y < 0 || s.position.y > height_) s.velocity.y = -s.velocity.y;
        s.rotation = std::fmod(s.rotation + s.spin * seconds, 360.f);
    }
}

// Rotation is clockwise, as for every node.
void SpriteField::corners(const Sprite& s, std::array<engine::Vertex, 4>* out) const {
    float radians = -s.rotation * std::numbers::pi_v<float> / 180;
    float c = std::cos(radians) * kHalf, n = std::sin(radians) * kHalf;
    engine::Vec2 right{c, n}, up{-n, c};
    engine::Vec2 p = s.position;
    constexpr uint32_t kWhite = 0xffffffff;
    (*out)[0] = {p.x - right.x - up.x, p.y - right.y - up.y, 0, 1, kWhite};
    (*out)[1] = {p.x + right.x - up.x, p.y + right.y - up.y, 1, 1, kWhite};
    (*out)[2] = {p.x - right.x + up.x, p.y - right.y + up.y, 0, 0, kWhite};
    (*out)[3] = {p.x + right.x + up.x, p.y + right.y + up.y, 1, 0, kWhite};
}

void SpriteField::draw(engine::Display& display) const {
    std::array<engine::Vertex, 4> quad;
    for (const Sprite& s : sprites_) {
        corners(s, &quad);
        display.drawTriangles(quad, kQuad, texture_, engine::Blend::Premultiplied);
    }
}

}  // namespace bench
