/*
 * Records a frame's calls and plays them to the inner display at endFrame() only if they differ
 * from the frame shown, use a changed texture, or a redraw was asked for. Texture and target calls
 * are forwarded at once, each noting the texture in changed_, except that destruction waits for
 * the frame's end while one is being recorded. Once a frame draws into a target, passThrough()
 * plays what was recorded so far and later calls go directly to the inner display. The recordings
 * frame_ and shown_ trade places after each drawn frame.
 */
#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Padding would hold arbitrary bytes and make equal vertices compare as different. Here 4 floats
// and one colour fill all 20 bytes.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(uint32_t), "vertices are compared byte by byte");

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector's data() may be null, which memcmp must not get even for zero bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// Clearing the vectors keeps their capacity, so a scene of steady size records without allocating
// again.
void FrameRecorder::Recording::reset(int w, int h, Color4F c) {
    width = w;
    height = h;
    clear = c;
    calls.clear();
    vertices.clear();
    indices.clear();
    valid = true;
}

// A recording that is not valid equals nothing, itself included, which forces a draw when there is
// no usable frame to compare with. The cheap fields come first and the vertex data last.
bool FrameRecorder::Recording::operator==(const Recording& other) const {
    return valid && other.valid && width == other.width && height == other.height && clear == other.clear &&
           calls == other.calls && sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

bool FrameRecorder::takeDrawn() {
    bool drawn = drawn_;
    drawn_ = false;
    return drawn;
}

// Textures ------------------------------------------------------------------------------

void FrameRecorder::changed(TextureId id) {
    // Drops only repeats in a row, as when one texture arrives in many bands. Other duplicates may
    // stay: usesChanged() only asks whether an id is present.
    if (changed_.empty() || changed_.back() != id) {
        changed_.push_back(id);
    }
}

TextureId FrameRecorder::beginTexture(int width, int height, TextureOptions options) {
    TextureId id = inner_.beginTexture(width, height, options);
    changed(id);
    return id;
}

void FrameRecorder::addTextureRows(TextureId id, const Image& rows) {
    inner_.addTextureRows(id, rows);
    changed(id);
}

void FrameRecorder::endTexture(TextureId id) {
    inner_.endTexture(id);
    changed(id);
}

void FrameRecorder::setTextureSmooth(TextureId id, bool smooth) {
    inner_.setTextureSmooth(id, smooth);
    changed(id);
}

// A destroyed texture's id may come back for a new picture: it counts as changed either way.
void FrameRecorder::destroyTexture(TextureId id) {
    changed(id);
    if (inFrame_ && !passing_) {
        doomedTextures_.push_back(id);
    } else {
        inner_.destroyTexture(id);
    }
}

TargetId FrameRecorder::createTarget(int width, int height, TextureId* texture) {
    TargetId id = inner_.createTarget(width, height, texture);
    targets_[id] = *texture;
    changed(*texture);
    return id;
}

void FrameRecorder::destroyTarget(TargetId id) {
    auto found = targets_.find(id);
    if (found != targets_.end()) {
        changed(found->second);
        targets_.erase(found);
    }
    if (inFrame_ && !passing_) {
        doomedTargets_.push_back(id);
    } else {
        inner_.destroyTarget(id);
    }
}

// Drawing into a target during a frame would have to come between the frame's own calls:
// such a frame goes straight through from there on.
void FrameRecorder::beginTarget(TargetId id, Color4F clear) {
    if (inFrame_ && !passing_) {
        passThrough();
    }
    auto found = targets_.find(id);
    // The calls that draw the target's texture may be the same as last frame while its pixels are
    // new, so the texture must count as changed.
    if (found != targets_.end()) {
        changed(found->second);
    }
    inner_.beginTarget(id, clear);
}

void FrameRecorder::endTarget() {
    inner_.endTarget();
}

void FrameRecorder::finishDestroys() {
    for (TextureId id : doomedTextures_) {
        inner_.destroyTexture(id);
    }
    for (TargetId id : doomedTargets_) {
        inner_.destroyTarget(id);
    }
    doomedTextures_.clear();
    doomedTargets_.clear();
}

// Frames --------------------------------------------------------------------------------

void FrameRecorder::beginFrame(int pixelWidth, int pixelHeight, Color4F clear) {
    frame_.reset(pixelWidth, pixelHeight, clear);
    inFrame_ = true;
    passing_ = false;
}

void FrameRecorder::drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                                  TextureId texture, Blend blend) {
    // Outside a frame, for instance while a target is drawn between two frames, there is nothing
    // to record into.
    if (!inFrame_ || passing_) {
        return inner_.drawTriangles(vertices, indices, texture, blend);
    }
    // Only counts are stored: the data of all calls lies end to end in two shared vectors, and
    // play() finds each call's part by adding up the counts.
    frame_.calls.push_back({.op = Op::Triangles,
                            .blend = blend,
                            .texture = texture,
                            .vertices = uint32_t(vertices.size()),
                            .indices = uint32_t(indices.size())});
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    frame_.indices.insert(frame_.indices.end(), indices.begin(), indices.end());
}

void FrameRecorder::beginStencil(float alphaThreshold) {
    if (!inFrame_ || passing_) {
        return inner_.beginStencil(alphaThreshold);
    }
    frame_.calls.push_back({.op = Op::BeginStencil, .threshold = alphaThreshold});
}

void FrameRecorder::useStencil(bool inverted) {
    if (!inFrame_ || passing_) {
        return inner_.useStencil(inverted);
    }
    frame_.calls.push_back({.op = Op::UseStencil, .inverted = inverted});
}

void FrameRecorder::popStencil() {
    if (!inFrame_ || passing_) {
        return inner_.popStencil();
    }
    frame_.calls.push_back({.op = Op::PopStencil});
}

bool FrameRecorder::usesChanged(const Recording& frame) const {
    if (changed_.empty()) {
        return false;
    }
    std::vector<TextureId> sorted = changed_;
    std::sort(sorted.begin(), sorted.end());
    // Texture 0 is solid colour and has no pixels that could change.
    return std::any_of(frame.calls.begin(), frame.calls.end(), [&](const Call& call) {
        return call.op == Op::Triangles && call.texture != 0 &&
               std::binary_search(sorted.begin(), sorted.end(), call.texture);
    });
}

void FrameRecorder::play(const Recording& frame) {
    inner_.beginFrame(frame.width, frame.height, frame.clear);
    const Vertex* vertices = frame.vertices.data();
    const uint16_t* indices = frame.indices.data();
    for (const Call& call : frame.calls) {
        switch (call.op) {
            case Op::Triangles:
                // Indices stay relative to their own call's vertices. After a call of 4 vertices
                // and 6 indices, the next one starts at vertex 4 and index 6, and its index 0
                // means that vertex 4.
                inner_.drawTriangles({vertices, call.vertices}, {indices, call.indices}, call.texture,
                                     call.blend);
                vertices += call.vertices;
                indices += call.indices;
                break;
            case Op::BeginStencil:
                inner_.beginStencil(call.threshold);
                break;
            case Op::UseStencil:
                inner_.useStencil(call.inverted);
                break;
            case Op::PopStencil:
                inner_.popStencil();
                break;
        }
    }
}

void FrameRecorder::passThrough() {
    // Opens the inner frame and leaves it open, without endFrame(), so that the rest of the
    // frame's calls can follow directly.
    play(frame_);
    passing_ = true;
}

void FrameRecorder::endFrame() {
    if (!inFrame_) {
        return;
    }
    inFrame_ = false;
    ++frames_;
    // A frame that passed through is already on the inner display, so it can't be skipped any
    // more.
    bool same = !passing_ && !redraw_ && frame_ == shown_ && !usesChanged(frame_);
    if (!same) {
        if (!passing_) {
            play(frame_);
        }
        inner_.endFrame();
        // The frame just drawn becomes the one to compare with, and the older recording's buffers
        // serve the next frame.
        std::swap(frame_, shown_);
        shown_.valid = !passing_;  // a target drawn in between is not in the recording
        ++framesDrawn_;
        drawn_ = true;
        redraw_ = false;
    }
    lastDrawn_ = !same;
    stale_ = same;
    passing_ = false;
    changed_.clear();
    // Must come after play(), whose calls may still name the doomed textures and targets.
    finishDestroys();
}

Image FrameRecorder::readPixels() {
    // Playing shown_ stands in for the skipped frame, as both hold the same calls. drawn_ stays as
    // it was, so this doesn't announce a new picture to takeDrawn().
    if (stale_ && shown_.valid) {
        play(shown_);
        inner_.endFrame();
        stale_ = false;
    }
    return inner_.readPixels();
}

}  // namespace engine
