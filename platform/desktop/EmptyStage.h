// The stage and application that run until the game plugs in: a plain background that
// answers the window as the game will.
#pragma once

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "platform/desktop/Stage.h"

namespace desktop {

class EmptyStage final : public Stage {
public:
    explicit EmptyStage(engine::Display& display) : display_(display) {}

    void resize(int pixelWidth, int pixelHeight) override {
        width_ = pixelWidth;
        height_ = pixelHeight;
    }
    void advance(double) override {}
    void draw() override {
        display_.beginFrame(width_, height_, kBackground);
        display_.endFrame();
    }
    void touch(TouchPhase, int, float, float) override {}
    void back() override {}

private:
    static constexpr engine::Color4F kBackground{0.98f, 0.93f, 0.82f, 1};

    engine::Display& display_;
    int width_ = 1, height_ = 1;
};

class EmptyApplication final : public engine::Application {
public:
    void launch() override {}
    void background() override {}
    void foreground() override {}
};

}  // namespace desktop
