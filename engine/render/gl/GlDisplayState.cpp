// Textures, render targets and the clipping masks of GlDisplay.
#include <algorithm>
#include <cstdio>

#include "engine/render/gl/GlDisplay.h"

namespace engine {

namespace {

// One stencil bit per nesting level of clipping.
constexpr size_t kMaxClipDepth = 8;

// Changes whichever texture is bound to GL_TEXTURE_2D, so the caller binds its own first.
void setWrap(bool repeat) {
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Rows of one level, from row `top` down, in the texture's format.
void uploadRows(int level, int top, const Image& rows, PixelFormat format) {
    // One band of picture rows need not finish a row at every smaller level, so an empty stripe is
    // normal here.
    if (rows.height == 0) {
        return;
    }
    if (format == PixelFormat::RGBA4444) {
        // GL has read the pixels by the time glTexSubImage2D returns, so the packed copy may die
        // with this block.
        std::vector<uint16_t> packed = toRgba4444(rows, top);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, rows.width, rows.height, GL_RGBA,
                        GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
}

}  // namespace

// Of the bound texture.
void GlDisplay::setFilters(const TextureState& state) {
    // Both flags must hold before a mipmap filter is chosen. A target's texture has one level
    // specified through glTexImage2D; a mipmap filter would make it incomplete, and it would
    // sample as black.
    bool mipmaps = state.mipmaps && state.throughMipmaps;
    GLint minify = state.smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                                : (mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, state.smooth ? GL_LINEAR : GL_NEAREST);
}

// Reserves storage for every level and registers the texture in textures_ and filling_. The pixels
// come later through addTextureRows, and endTexture closes the filling. An unusable size still
// yields a valid name, for a texture of one transparent pixel.
TextureId GlDisplay::beginTexture(int width, int height, TextureOptions options) {
    // Triangles gathered so far must be drawn before the texture binding changes under them.
    flush();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest) {
        std::fprintf(stderr, "error: a picture of %dx%d exceeds the driver's limit of %d\n", width, height,
                     largest);
    }
    bool blank = width <= 0 || height <= 0 || width > largest || height > largest;
    // A picture shown at half size or less never samples its full level: keep it halved, which
    // quarters what it takes of the graphics memory (with a software renderer, of the process's).
    int reductions = 0;
    // Each pass halves the sides, rounding up, and doubles the scale at which the kept picture is
    // shown. With shownScale 0.25 the tests see 0.25, then 0.5, then 1, so two reductions are made
    // and a 100x60 picture is stored as 25x15. It stops early once either side is down to one
    // pixel.
    for (int w = width, h = height;
         !blank && options.mipmaps && w > 1 && h > 1 && options.shownScale * float(1 << reductions) <= 0.5f;
         w = (w + 1) / 2, h = (h + 1) / 2) {
        ++reductions;
    }
    // Mipmaps are made here, band by band, as the rows come: premultiplied pixels average correctly.
    auto filling = std::make_unique<Filling>(Filling{
        LevelStripes(blank ? 1 : width, blank ? 1 : height, reductions, options.mipmaps), options.format});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const LevelStripes& levels = filling->levels;
    GLenum stored = options.format == PixelFormat::RGBA4444 ? GL_RGBA4 : GL_RGBA8;
    // This storage is immutable: size, format and level count are fixed from here on, and only
    // glTexSubImage2D can fill it.
    glTexStorage2D(GL_TEXTURE_2D, levels.levels(), stored, levels.width(0), levels.height(0));
    TextureState& state = textures_[texture];
    // throughMipmaps is left at its default of true, so a mipmapped texture starts with the mipmap
    // filter.
    state = {.width = levels.width(0),
             .height = levels.height(0),
             .mipmaps = options.mipmaps,
             .smooth = options.smooth};
    setFilters(state);
    setWrap(options.repeat);
    filling_[texture] = std::move(filling);
    if (blank) {
        endTexture(texture);
    }
    return texture;
}

// Takes the next band of rows, from the top down, and uploads what it completes at each level.
// Rows for a texture that is not being filled, or of a width other than the whole picture's, are
// ignored.
void GlDisplay::addTextureRows(TextureId id, const Image& rows) {
    auto found = filling_.find(id);
    if (found == filling_.end() || rows.width != found->second->levels.pictureWidth()) {
        return;
    }
    flush();
    glBindTexture(GL_TEXTURE_2D, id);
    // RGBA4444 rows take two bytes a pixel, so a row three pixels wide is 6 bytes. With GL's
    // default alignment of 4 it would be read as 8, and each following row would slip.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Filling& filling = *found->second;
    filling.levels.add(rows);
    for (int level = 0; level < filling.levels.levels(); ++level) {
        uploadRows(level, filling.levels.firstRow(level), filling.levels.rows(level), filling.format);
    }
}

// Closes the filling and frees its stripes; after this addTextureRows ignores the id. A second
// call finds nothing and returns.
void GlDisplay::endTexture(TextureId id) {
    auto found = filling_.find(id);
    if (found == filling_.end()) {
        return;
    }
    // Rows that never came (a blank or damaged picture) are transparent, never undefined.
    constexpr int kBlankBand = 64;
    const LevelStripes& levels = found->second->levels;
    // Blank rows take the same path as real ones, so the smaller levels are completed too. With
    // 150 rows missing, the bands are 64, 64 and 22 rows. The levels reference stays good
    // throughout because addTextureRows never alters the filling_ map.
    while (!levels.complete()) {
        int rows = std::min(levels.rowsToCome(), kBlankBand);
        addTextureRows(id, Image{levels.pictureWidth(), rows,
                                 std::vector<uint8_t>(size_t(levels.pictureWidth()) * size_t(rows) * 4, 0)});
    }
    filling_.erase(found);
}

void GlDisplay::setTextureSmooth(TextureId id, bool smooth) {
    auto found = textures_.find(id);
    if (found == textures_.end()) {
        return;
    }
    // Triangles already gathered must be drawn with the filter that was set when they were added.
    flush();
    glBindTexture(GL_TEXTURE_2D, id);
    found->second.smooth = smooth;
    setFilters(found->second);
}

// The white texture belongs to the display and is refused here, as is 0. A texture may be
// destroyed halfway through its filling.
void GlDisplay::destroyTexture(TextureId id) {
    if (id == 0 || id == white_) {
        return;
    }
    flush();
    // batchMipmapped_ points into textures_, so it has to be cleared before the entry is erased.
    // GL may also hand the same name out again, and a batch that kept it would match the wrong
    // texture.
    if (batchTexture_ == id) {
        batchTexture_ = 0;
        batchMipmapped_ = nullptr;
    }
    textures_.erase(id);
    filling_.erase(id);
    glDeleteTextures(1, &id);
}

// Builds a framebuffer with a colour texture and a depth and stencil buffer; the framebuffer's GL
// name serves as the TargetId. Sizes below 1 are raised to 1. On failure both the result and
// *texture are 0.
TargetId GlDisplay::createTarget(int width, int height, TextureId* texture) {
    flush();
    Target target{.width = std::max(width, 1), .height = std::max(height, 1)};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    TextureState& state = textures_[target.texture];
    state = {.width = target.width, .height = target.height, .mipmaps = false};
    setFilters(state);
    setWrap(false);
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
    // A target can be made while another surface is being drawn, so that surface's framebuffer is
    // bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces_.empty() ? 0 : surface().framebuffer);
    // Registered before the check, so that destroyTarget can find and release all three GL objects
    // on failure.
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

// The texture handed out by createTarget dies with its target. destroyTexture changes only the
// texture maps, so the iterator is still good for the erase that follows.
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
    // With no surface open, nothing here guarantees that the vertex array and program are bound,
    // so a target drawn outside a frame binds them itself.
    if (surfaces_.empty()) {
        glBindVertexArray(vertexArray_);
        glUseProgram(shader_.program);
    }
    const Target& t = found->second;
    // The new surface has its own empty list of clips, so masks open on the surface below do not
    // carry over. Growing the vector can move the surfaces, so no reference from surface() may be
    // held across this call.
    Surface& s = surfaces_.emplace_back();
    s.framebuffer = id;
    s.width = t.width;
    s.height = t.height;
    s.flipped = true;
    applySurface();
    clear(colour);
}

// Leaves targets only: the window's surface has framebuffer 0 and is not popped here.
void GlDisplay::endTarget() {
    if (surfaces_.empty() || surface().framebuffer == 0) {
        return;
    }
    // The gathered triangles belong to the target, so they are drawn before its surface is popped.
    flush();
    surfaces_.pop_back();
    if (surfaces_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        applySurface();
    }
}

// Opens a clipping level. Triangles drawn from here to useStencil shape the mask, those from there
// to popStencil are clipped by it.
void GlDisplay::beginStencil(float alphaThreshold) {
    if (surfaces_.empty()) {
        return;
    }
    flush();
    Surface& s = surface();
    s.clips.push_back({});
    s.writingMask = true;
    // A threshold of -1 lets every fragment through, as no alpha is that low, so at 1 or more the
    // mask is the bare geometry.
    s.alphaThreshold = alphaThreshold >= 1 ? -1 : alphaThreshold;
    if (s.clips.size() > kMaxClipDepth) {
        return;
    }
    glClearStencil(0);
    if (s.clips.size() == 1) {
        // No other mask is in use on this surface: its whole depth and stencil are cleared, which
        // a rasteriser does as a plain fill, where a single bit has to be read and written back.
        glStencilMask(0xff);
        glClearDepthf(1);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // glClear obeys the stencil mask, so only this level's bit is wiped and the enclosing
        // masks survive. The second level clears bit value 2.
        glStencilMask(1u << (s.clips.size() - 1));
        glClear(GL_STENCIL_BUFFER_BIT);
    }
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

// The level's bit stays in the buffer, but it is no longer tested, and beginStencil clears it
// before the level is used again.
void GlDisplay::popStencil() {
    if (surfaces_.empty() || surface().clips.empty()) {
        return;
    }
    flush();
    surface().clips.pop_back();
    surface().writingMask = false;
    applyStencil();
}

// Derives colour writes, alpha test and stencil state from the current surface alone, so it has to
// run after each change to clips or writingMask.
void GlDisplay::applyStencil() {
    const Surface& s = surface();
    // Levels past the eighth have no bit, so drawing is tested against the first eight only.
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
        // The test always passes and the write mask admits one bit, so a mask is written whole,
        // without regard to its enclosing masks; drawing later tests all of them together.
        glStencilFunc(GL_ALWAYS, GLint(bit), bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(bit);
        return;
    }
    // Drawing: inside every enclosing mask, outside the inverted ones. A mask still being
    // written does not restrict its own drawing.
    size_t tested = s.writingMask ? depth - 1 : depth;
    // With three clips of which the second is inverted, mask is 7 and reference is 1 + 4 = 5: a
    // pixel is drawn where the first and third bits are set and the second is clear.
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
