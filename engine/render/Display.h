// What draws the scene: the OpenGL ES renderer of a window, or a headless twin that only
// keeps sizes until a screenshot asks for pixels. The scene graph hands it textured
// triangles in draw order; batching, culling and state changes are the display's business.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// A vertex in window pixels (origin bottom left) with a premultiplied colour.
struct Vertex {
    float x, y;
    float u, v;
    uint32_t rgba;  // r in the lowest byte
};

enum class Blend : uint8_t {
    Premultiplied,  // ONE, ONE_MINUS_SRC_ALPHA: every picture and text
    Additive,       // ONE, ONE: glows and particles
};

using TextureId = uint32_t;  // 0 is "no texture": solid colour
using TargetId = uint32_t;   // 0 is the window

/// How a texture keeps its pixels on the graphics device. RGBA4444 halves the memory of
/// an atlas; the display converts on upload, dithered, still premultiplied.
enum class PixelFormat : uint8_t { RGBA8888, RGBA4444 };

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = false;
    bool smooth = true;  // linear filtering (through the mipmaps when there are some), else nearest
    PixelFormat format = PixelFormat::RGBA8888;
    /// Window pixels per texel of a picture drawn for the design canvas, when it shows at its own size.
    /// A display may keep such a picture at half size or less while this is at most 1/2: its first
    /// mipmap level would never be sampled. Text and targets drawn for the window keep 1.
    float shownScale = 1;
};

class Display {
public:
    virtual ~Display() = default;

    // Textures. A picture's pixels arrive whole (createTexture) or a band of rows at a time, top
    // first (beginTexture, then addTextureRows until every row has come, then endTexture), so that
    // a large picture never has to exist whole in memory. Each band is uploaded as it comes; the
    // display keeps no copy unless it must. Rows that never came are transparent.
    TextureId createTexture(const Image& image, TextureOptions options = {});
    virtual TextureId beginTexture(int width, int height, TextureOptions options = {}) = 0;
    virtual void addTextureRows(TextureId id, const Image& rows) = 0;
    virtual void endTexture(TextureId id) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    /// Smooth (linear) or nearest filtering from now on.
    virtual void setTextureSmooth(TextureId, bool) {}

    // A frame: everything between begin and end goes to the window or the current target.
    virtual void beginFrame(int pixelWidth, int pixelHeight, Color4F clear) = 0;
    virtual void drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                               TextureId texture, Blend blend) = 0;
    virtual void endFrame() = 0;

    // Stencil clipping, nested. Between beginStencil and useStencil the triangles drawn
    // write the mask (where their texture's alpha exceeds alphaThreshold); then drawing is
    // clipped to it (or to its outside when inverted) until popStencil. A threshold of 1
    // or more writes the triangles' whole geometry, whatever their alpha.
    virtual void beginStencil(float alphaThreshold) = 0;
    virtual void useStencil(bool inverted) = 0;
    virtual void popStencil() = 0;

    // Render to texture: a target owns a texture of its size that pictures can draw. Like a
    // picture's, its v = 0 is the top row, so it is drawn with the same texture coordinates.
    virtual TargetId createTarget(int width, int height, TextureId* texture) = 0;
    virtual void destroyTarget(TargetId id) = 0;
    virtual void beginTarget(TargetId id, Color4F clear) = 0;
    virtual void endTarget() = 0;
    /// A target's pixels, top row first, premultiplied; blank where the display keeps none.
    virtual Image readTarget(TargetId id) = 0;

    /// Reads back the window (or the last frame) as an image, for screenshots and tests.
    virtual Image readPixels() = 0;
    /// False for a display that needs only sizes: textures then come without pixels.
    virtual bool needsPixels() const { return true; }
    /// Draw calls of the last finished frame.
    virtual int drawCalls() const = 0;
};

inline TextureId Display::createTexture(const Image& image, TextureOptions options) {
    TextureId id = beginTexture(image.width, image.height, options);
    if (image.hasPixels()) {
        addTextureRows(id, image);
    }
    endTexture(id);
    return id;
}

}  // namespace engine
