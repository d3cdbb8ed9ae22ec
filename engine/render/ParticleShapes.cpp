// The built-in pictures of particles, drawn once at run time: white shapes on a clear
// ground, the inked ones with a dark rim, smoothed by sampling each pixel 4 x 4 times.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

namespace {

constexpr int kSide = 64;      // pixels
constexpr float kRim = 0.16f;  // of the half side: the ink rim's width
constexpr uint8_t kInk[3] = {0x2e, 0x2e, 0x2e};
constexpr int kSamples = 4;

/// Distance from a point (in half sides from the centre, y up) to the shape's edge:
/// negative inside.
using Edge = std::function<float(float, float)>;

/// Inside every edge line through the corners (anticlockwise): a convex polygon.
template <size_t N>
float polygon(const std::array<Vec2, N>& corners, float x, float y) {
    float worst = -1e9f;
    for (size_t i = 0; i < N; ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % N];
        Vec2 along = (b - a).normalized();
        worst = std::max(worst, (x - a.x) * along.y - (y - a.y) * along.x);
    }
    return worst;
}

Edge edgeOf(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Shard:
            return [](float x, float y) {
                return polygon<3>({{{-0.55f, -0.8f}, {0.7f, -0.45f}, {-0.1f, 0.92f}}}, x, y);
            };
        case ParticleShape::Diamond:
            return [](float x, float y) {
                return polygon<4>({{{0, -0.94f}, {0.6f, 0}, {0, 0.94f}, {-0.6f, 0}}}, x, y);
            };
        default:
            return [](float x, float y) { return std::hypot(x, y) - 0.92f; };
    }
}

/// Premultiplied white, or ink in the rim, weighted by how much of the pixel each covers.
void shade(uint8_t* pixel, float fill, float rim) {
    float cover = fill + rim;
    for (int i = 0; i < 3; ++i) {
        pixel[i] = uint8_t(std::lround(255 * fill + kInk[i] * rim));
    }
    pixel[3] = uint8_t(std::lround(255 * std::min(1.0f, cover)));
}

Image drawShape(ParticleShape shape) {
    Image image{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4)};
    Edge edge = edgeOf(shape);
    float rim = shape == ParticleShape::Dot ? 0 : kRim;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            int fill = 0, ink = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const int sampleRow = s / kSamples, sampleCol = s % kSamples;
                float x = (float(col) + (float(sampleCol) + 0.5f) / kSamples) / kSide * 2 - 1;
                float y = 1 - (float(row) + (float(sampleRow) + 0.5f) / kSamples) / kSide * 2;
                float d = edge(x, y);
                if (d < -rim) {
                    ++fill;
                } else if (d < 0) {
                    ++ink;
                }
            }
            constexpr float kAll = kSamples * kSamples;
            shade(image.at(col, row), float(fill) / kAll, float(ink) / kAll);
        }
    }
    return image;
}

}  // namespace

Texture* particleTexture(ParticleShape shape) {
    // Kept with the other textures, so that it goes when they go.
    std::string key = "particle:" + std::to_string(int(shape));
    TextureCache& cache = TextureCache::instance();
    if (Texture* texture = cache.find(key)) {
        return texture;
    }
    Texture* texture = Texture::createWithImage(drawShape(shape));
    cache.add(key, texture);
    return texture;
}

}  // namespace engine
