// A display in front of another that draws only frames that would change the picture. Each
// frame's calls are recorded; at its end they are compared with those of the frame last drawn,
// and only a frame that differs (or that uses a texture whose pixels changed since) is played
// to the display behind. A still screen thus costs the recording and one comparison a frame:
// no draw call, and, since the window has no new picture to show, no swap.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Display.h"

namespace engine {

class FrameRecorder final : public Display {
public:
    explicit FrameRecorder(Display& inner) : inner_(inner) {}

    /// True if a frame was drawn on the display behind since the last call: only then does the
    /// window have a new picture to present.
    bool takeDrawn();
    /// Draws the next frame whatever it holds: the window lost its picture or changed its shape.
    void redraw() { redraw_ = true; }
    /// Frames finished, and those of them that were drawn.
    long frames() const { return frames_; }
    long framesDrawn() const { return framesDrawn_; }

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
    Image readTarget(TargetId id) override { return inner_.readTarget(id); }

    /// The last frame; one that was not drawn is drawn first, as the display behind holds none.
    Image readPixels() override;
    bool needsPixels() const override { return inner_.needsPixels(); }
    /// Draw calls of the last finished frame: none for a frame that was not drawn.
    int drawCalls() const override { return lastDrawn_ ? inner_.drawCalls() : 0; }

private:
    enum class Op : uint8_t { Triangles, BeginStencil, UseStencil, PopStencil };
    struct Call {
        Op op = Op::Triangles;
        Blend blend = Blend::Premultiplied;
        bool inverted = false;
        TextureId texture = 0;
        float threshold = 0;
        uint32_t vertices = 0, indices = 0;  // how many of the recording's, from where the last call ended
        bool operator==(const Call&) const = default;
    };
    struct Recording {
        int width = 0, height = 0;
        Color4F clear;
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        bool valid = false;  // false until a frame is drawn, and after one that drew into a target
        void reset(int w, int h, Color4F c);
        bool operator==(const Recording& other) const;
    };

    void changed(TextureId id);
    bool usesChanged(const Recording& frame) const;
    void play(const Recording& frame);
    void passThrough();
    void finishDestroys();

    Display& inner_;
    Recording frame_, shown_;  // the frame being recorded; the frame on the display behind
    bool inFrame_ = false;
    bool passing_ = false;  // this frame goes straight through (it draws into a target)
    bool redraw_ = true;
    bool drawn_ = false;      // since takeDrawn
    bool lastDrawn_ = false;  // the last finished frame
    bool stale_ = false;      // the display behind holds no picture of the last frame
    long frames_ = 0, framesDrawn_ = 0;
    std::vector<TextureId> changed_;  // textures whose pixels changed since the last frame ended
    std::unordered_map<TargetId, TextureId> targets_;
    // Destroyed during a frame that is still recorded: its calls may draw them yet.
    std::vector<TextureId> doomedTextures_;
    std::vector<TargetId> doomedTargets_;
};

}  // namespace engine
