// The display of tests and tools: it keeps texture sizes, counts draw calls (consecutive
// triangles of one texture and blend make one) and records what was drawn.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Display.h"

namespace engine {

class HeadlessDisplay : public Display {
public:
    struct Batch {
        TextureId texture;
        Blend blend;
        size_t triangles;
    };

    TextureId beginTexture(int width, int height, TextureOptions options = {}) override;
    void addTextureRows(TextureId, const Image&) override {}
    void endTexture(TextureId) override {}
    void destroyTexture(TextureId id) override { sizes_.erase(id); }
    void beginFrame(int pixelWidth, int pixelHeight, Color4F clear) override;
    void drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                       Blend blend) override;
    void endFrame() override { lastCalls_ = int(frame_.size()); }
    // A change of stencil state ends a batch.
    void beginStencil(float) override { ++stencilDepth_, split_ = true; }
    void useStencil(bool) override { split_ = true; }
    void popStencil() override { --stencilDepth_, split_ = true; }
    TargetId createTarget(int width, int height, TextureId* texture) override;
    void destroyTarget(TargetId) override {}
    void beginTarget(TargetId, Color4F) override {}
    void endTarget() override {}
    Image readTarget(TargetId id) override;
    /// A blank picture of the window's size: this display keeps no pixels.
    Image readPixels() override;
    int drawCalls() const override { return lastCalls_; }
    bool needsPixels() const override { return false; }

    const std::vector<Batch>& batches() const { return frame_; }

private:
    std::unordered_map<TextureId, std::pair<int, int>> sizes_;
    std::vector<Batch> frame_;
    TextureId next_ = 0;
    int width_ = 0, height_ = 0, lastCalls_ = 0, stencilDepth_ = 0;
    bool split_ = false;
};

}  // namespace engine
