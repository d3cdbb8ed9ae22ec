// Textures, render targets and the clipping masks of GlDisplay.
#include <cstdio>

#include "engine/render/PixelConversion.h"
#include "engine/render/gl/GlDisplay.h"

namespace engine {

namespace {

// One stencil bit per nesting level of clipping.
constexpr size_t kMaxClipDepth = 8;

void setFilters(bool mipmaps, bool smooth) {
    GLint minify = smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                          : (mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

void setWrap(bool repeat) {
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void upload(const Image& image, PixelFormat format) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == PixelFormat::RGBA4444) {
        std::vector<uint16_t> packed = toRgba4444(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA4, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

}  // namespace

TextureId GlDisplay::createTexture(const Image& image, TextureOptions options) {
    flush();
    static const uint8_t kClear[4] = {};
    bool empty = image.empty() || image.pixels.size() < size_t(image.width) * image.height * 4;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!empty && (image.width > largest || image.height > largest)) {
        std::fprintf(stderr, "error: a picture of %dx%d exceeds the driver's limit of %d\n", image.width,
                     image.height, largest);
        empty = true;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const Image blank{1, 1, {kClear, kClear + 4}};
    // A picture shown at half size or less never samples its full level: keep it halved, which
    // quarters what it takes of the graphics memory (with a software renderer, of the process's).
    Image reduced;
    const Image* stored = empty ? &blank : &image;
    for (float scale = options.shownScale;
         options.mipmaps && scale <= 0.5f && stored->width > 1 && stored->height > 1; scale *= 2) {
        reduced = halved(*stored);
        stored = &reduced;
    }
    upload(*stored, options.format);
    // Premultiplied pixels average correctly, so the driver's box filter makes clean mipmaps.
    if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    setFilters(options.mipmaps, options.smooth);
    setWrap(options.repeat);
    mipmapped_[texture] = options.mipmaps;
    return texture;
}

void GlDisplay::setTextureSmooth(TextureId id, bool smooth) {
    auto found = mipmapped_.find(id);
    if (found == mipmapped_.end()) {
        return;
    }
    flush();
    glBindTexture(GL_TEXTURE_2D, id);
    setFilters(found->second, smooth);
}

void GlDisplay::destroyTexture(TextureId id) {
    if (id == 0 || id == white_) {
        return;
    }
    flush();
    if (batchTexture_ == id) {
        batchTexture_ = 0;
    }
    mipmapped_.erase(id);
    glDeleteTextures(1, &id);
}

TargetId GlDisplay::createTarget(int width, int height, TextureId* texture) {
    flush();
    Target target{.width = std::max(width, 1), .height = std::max(height, 1)};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    setFilters(false, true);
    setWrap(false);
    mipmapped_[target.texture] = false;
    glGenRenderbuffers(1, &target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depthStencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces_.empty() ? 0 : surface().framebuffer);
    targets_[framebuffer] = target;
    if (!complete) {
        std::fprintf(stderr, "error: the driver refuses a render target of %dx%d\n", width, height);
        destroyTarget(framebuffer);
        if (texture) {
            *texture = 0;
        }
        return 0;
    }
    if (texture) {
        *texture = target.texture;
    }
    return framebuffer;
}

void GlDisplay::destroyTarget(TargetId id) {
    auto found = targets_.find(id);
    if (found == targets_.end()) {
        return;
    }
    flush();
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &found->second.depthStencil);
    destroyTexture(found->second.texture);
    targets_.erase(found);
}

void GlDisplay::beginTarget(TargetId id, Color4F colour) {
    auto found = targets_.find(id);
    if (found == targets_.end()) {
        return;
    }
    flush();
    if (surfaces_.empty()) {
        glBindVertexArray(vertexArray_);
        glUseProgram(shader_.program);
    }
    const Target& t = found->second;
    Surface& s = surfaces_.emplace_back();
    s.framebuffer = id;
    s.width = t.width;
    s.height = t.height;
    s.flipped = true;
    applySurface();
    clear(colour);
}

void GlDisplay::endTarget() {
    if (surfaces_.empty() || surface().framebuffer == 0) {
        return;
    }
    flush();
    surfaces_.pop_back();
    if (surfaces_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        applySurface();
    }
}

void GlDisplay::beginStencil(float alphaThreshold) {
    if (surfaces_.empty()) {
        return;
    }
    flush();
    Surface& s = surface();
    s.clips.push_back({});
    s.writingMask = true;
    s.alphaThreshold = alphaThreshold >= 1 ? -1 : alphaThreshold;
    if (s.clips.size() > kMaxClipDepth) {
        return;
    }
    glStencilMask(1u << (s.clips.size() - 1));
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    applyStencil();
}

void GlDisplay::useStencil(bool inverted) {
    if (surfaces_.empty() || surface().clips.empty()) {
        return;
    }
    flush();
    surface().clips.back().inverted = inverted;
    surface().writingMask = false;
    applyStencil();
}

void GlDisplay::popStencil() {
    if (surfaces_.empty() || surface().clips.empty()) {
        return;
    }
    flush();
    surface().clips.pop_back();
    surface().writingMask = false;
    applyStencil();
}

void GlDisplay::applyStencil() {
    const Surface& s = surface();
    size_t depth = std::min(s.clips.size(), kMaxClipDepth);
    bool writing = s.writingMask && s.clips.size() <= kMaxClipDepth;
    glColorMask(!s.writingMask, !s.writingMask, !s.writingMask, !s.writingMask);
    glUniform1f(shader_.alphaThreshold, s.writingMask ? s.alphaThreshold : -1.f);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (writing) {
        GLuint bit = 1u << (depth - 1);
        glStencilFunc(GL_ALWAYS, GLint(bit), bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(bit);
        return;
    }
    // Drawing: inside every enclosing mask, outside the inverted ones. A mask still being
    // written does not restrict its own drawing.
    size_t tested = s.writingMask ? depth - 1 : depth;
    GLuint mask = (1u << tested) - 1, reference = 0;
    for (size_t i = 0; i < tested; ++i) {
        if (!s.clips[i].inverted) {
            reference |= 1u << i;
        }
    }
    glStencilFunc(GL_EQUAL, GLint(reference), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
}

}  // namespace engine
