// A display that draws in memory, pixel by pixel: slow, exact enough for screenshots and for
// tests that look at pixels (order, clipping, blending) where no graphics driver is at hand.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Display.h"

namespace engine {

class SoftwareDisplay : public Display {
public:
    TextureId beginTexture(int width, int height, TextureOptions options = {}) override;
    void addTextureRows(TextureId id, const Image& rows) override;
    void endTexture(TextureId id) override { filled_.erase(id); }
    void destroyTexture(TextureId id) override { textures_.erase(id), filled_.erase(id); }
    void beginFrame(int pixelWidth, int pixelHeight, Color4F clear) override;
    void drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                       Blend blend) override;
    void endFrame() override { lastCalls_ = calls_; }
    void beginStencil(float alphaThreshold) override;
    void useStencil(bool inverted) override;
    void popStencil() override;
    TargetId createTarget(int width, int height, TextureId* texture) override;
    void destroyTarget(TargetId id) override { textures_.erase(id); }
    void beginTarget(TargetId id, Color4F clear) override;
    void endTarget() override { target_ = 0; }
    Image readTarget(TargetId id) override;
    Image readPixels() override { return window_; }
    int drawCalls() const override { return lastCalls_; }

private:
    struct Mask {
        std::vector<uint8_t> bits;
        float threshold;
        bool writing = true, inverted = false;
    };
    Image& canvas() { return target_ ? textures_[target_] : window_; }
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture, Blend blend);
    void pixel(Image& out, int x, int y, const float (&colour)[4], float texelAlpha, Blend blend);
    bool passes(size_t index) const;
    static void clear(Image& image, Color4F colour);

    Image window_;
    std::unordered_map<TextureId, Image> textures_;
    std::unordered_map<TextureId, int> filled_;  // rows that have come, while a texture fills
    std::vector<Mask> masks_;
    TextureId next_ = 0, target_ = 0;
    int calls_ = 0, lastCalls_ = 0;
};

}  // namespace engine
