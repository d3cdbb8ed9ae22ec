// The OpenGL ES 3.0 display. Triangles are gathered into one vertex stream and drawn in as
// few calls as the order allows: a call ends only where the texture or blend changes, a
// clipping mask starts or ends, or a target is entered or left. Batches that lie wholly
// outside the surface are dropped. Clipping masks use one stencil bit per nesting level.
// A mipmapped texture is sampled through its mipmaps only in a call where some triangle
// shrinks it past the first level; elsewhere the first level alone is filtered, which draws
// the same pixels without the rasteriser working out a level for each of them.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/PixelConversion.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class GlDisplay final : public Display {
public:
    /// Needs a current OpenGL ES 3.0 context; on failure, ok() is false and error() says why.
    GlDisplay();
    ~GlDisplay() override;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// Where frames go inside the window, in window pixels from the bottom left, so that the
    /// platform can leave bars around the game; beginFrame clears the rest to black.
    void setFrameArea(int x, int y, int windowWidth, int windowHeight);

    TextureId beginTexture(int width, int height, TextureOptions options = {}) override;
    void addTextureRows(TextureId id, const Image& rows) override;
    void endTexture(TextureId id) override;
    void destroyTexture(TextureId id) override;
    void setTextureSmooth(TextureId id, bool smooth) override;

    void beginFrame(int pixelWidth, int pixelHeight, Color4F clear) override;
    void drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, TextureId texture,
                       Blend blend) override;
    void endFrame() override;

    void beginStencil(float alphaThreshold) override;
    void useStencil(bool inverted) override;
    void popStencil() override;

    TargetId createTarget(int width, int height, TextureId* texture) override;
    void destroyTarget(TargetId id) override;
    void beginTarget(TargetId id, Color4F clear) override;
    void endTarget() override;
    Image readTarget(TargetId id) override;

    /// The frame just finished (call it before the window presents it) or the current target.
    Image readPixels() override;
    int drawCalls() const override { return lastDrawCalls_; }

private:
    struct Clip {
        bool inverted = false;
    };
    // A framebuffer being drawn: the window's frame area or a target.
    struct Surface {
        GLuint framebuffer = 0;
        int x = 0, y = 0, width = 0, height = 0;
        bool flipped = false;  // targets store their top row first, like pictures
        std::vector<Clip> clips;
        bool writingMask = false;
        float alphaThreshold = -1;
    };
    // What the display keeps of a texture to choose its filters.
    struct TextureState {
        int width = 0, height = 0;  // of its first level
        bool mipmaps = false;
        bool smooth = true;
        bool throughMipmaps = true;  // the minifying filter set now reads the mipmaps
    };
    struct Target {
        GLuint texture = 0;
        GLuint depthStencil = 0;
        int width = 0, height = 0;
    };

    void createBuffers();
    bool outside(std::span<const Vertex> vertices) const;
    bool shrinksPastFirstLevel(std::span<const Vertex> vertices, std::span<const uint16_t> indices) const;
    void bindBatchTexture();
    static void setFilters(const TextureState& state);
    void flush();
    void applySurface();
    void applyStencil();
    void clear(Color4F colour);
    Image read(int x, int y, int width, int height, bool topRowFirst);
    Surface& surface() { return surfaces_.back(); }

    std::string error_;
    GlShader shader_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLuint white_ = 0;
    std::unordered_map<TargetId, Target> targets_;
    std::unordered_map<TextureId, TextureState> textures_;
    // Textures whose rows are still coming: the levels that those rows make, and the format.
    struct Filling {
        LevelStripes levels;
        PixelFormat format;
    };
    std::unordered_map<TextureId, std::unique_ptr<Filling>> filling_;
    std::vector<Surface> surfaces_;
    int areaX_ = 0, areaY_ = 0, windowWidth_ = 0, windowHeight_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    TextureId batchTexture_ = 0;
    Blend batchBlend_ = Blend::Premultiplied;
    // The batch's texture while it is mipmapped, and whether a triangle of the batch shrinks it
    // enough to sample a level below the first.
    TextureState* batchMipmapped_ = nullptr;
    bool batchShrinks_ = false;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
