// A display that hands everything to another and counts this thread's processor time spent
// in the driver's part of a frame (the clear, the upload and the draw calls), so that the
// engine's own share of the frame can be told apart.
#pragma once

#include <ctime>

#include "engine/render/Display.h"

namespace bench {

/// This thread's processor time in milliseconds: other programs and the driver's own threads
/// taking the processor do not count.
inline double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class TimedDisplay final : public engine::Display {
public:
    explicit TimedDisplay(engine::Display& inner) : inner_(inner) {}
    double driverMs() const { return driverMs_; }

    engine::TextureId beginTexture(int width, int height, engine::TextureOptions options) override {
        return inner_.beginTexture(width, height, options);
    }
    void addTextureRows(engine::TextureId id, const engine::Image& rows) override {
        inner_.addTextureRows(id, rows);
    }
    void endTexture(engine::TextureId id) override { inner_.endTexture(id); }
    void destroyTexture(engine::TextureId id) override { inner_.destroyTexture(id); }
    void setTextureSmooth(engine::TextureId id, bool smooth) override { inner_.setTextureSmooth(id, smooth); }
    void beginFrame(int width, int height, engine::Color4F clear) override {
        double start = threadMs();
        inner_.beginFrame(width, height, clear);
        driverMs_ += threadMs() - start;
    }
    void drawTriangles(std::span<const engine::Vertex> vertices, std::span<const uint16_t> indices,
                       engine::TextureId texture, engine::Blend blend) override {
        inner_.drawTriangles(vertices, indices, texture, blend);  // batching: the engine's work
    }
    void endFrame() override {
        double start = threadMs();
        inner_.endFrame();
        driverMs_ += threadMs() - start;
    }
    void beginStencil(float threshold) override { inner_.beginStencil(threshold); }
    void useStencil(bool inverted) override { inner_.useStencil(inverted); }
    void popStencil() override { inner_.popStencil(); }
    engine::TargetId createTarget(int width, int height, engine::TextureId* texture) override {
        return inner_.createTarget(width, height, texture);
    }
    void destroyTarget(engine::TargetId id) override { inner_.destroyTarget(id); }
    void beginTarget(engine::TargetId id, engine::Color4F clear) override { inner_.beginTarget(id, clear); }
    void endTarget() override { inner_.endTarget(); }
    engine::Image readTarget(engine::TargetId id) override { return inner_.readTarget(id); }
    engine::Image readPixels() override { return inner_.readPixels(); }
    int drawCalls() const override { return inner_.drawCalls(); }

private:
    engine::Display& inner_;
    double driverMs_ = 0;
};

}  // namespace bench
