// bench: the table of frame times of every screen and game (see Table.h).
// bench --sprites N: the mean time of a frame that moves and turns N sprites of 64 x 64
// pixels from one texture in a 540 x 960 window, driver included and without vertical
// sync; also the engine's own share of it, before the driver takes over.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"
#include "tools/bench/SpriteField.h"
#include "tools/bench/Table.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmUp = 60, kFrames = 600;

// A soft round picture, premultiplied.
engine::Image ball() {
    engine::Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            float alpha = std::clamp(32 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            uint8_t* p = image.at(x, y);
            p[0] = uint8_t(255 * alpha);
            p[1] = uint8_t(float(4 * x) * alpha);
            p[2] = uint8_t(float(4 * y) * alpha);
            p[3] = uint8_t(255 * alpha);
        }
    }
    return image;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The engine's share is counted in this thread's processor time, so that other programs
// and the driver's own threads taking the processor do not count against it.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int runSprites(int count) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "bench: %s\n", SDL_GetError()), 1;
    std::string error;
    auto window = engine::GlWindow::open(
        {.title = "bench", .width = kWidth, .height = kHeight, .vsync = false}, &error);
    if (!window) return std::fprintf(stderr, "bench: %s\n", error.c_str()), 1;
    engine::GlDisplay display;
    if (!display.ok()) return std::fprintf(stderr, "bench: %s\n", display.error().c_str()), 1;
    int pixelWidth = kWidth, pixelHeight = kHeight;
    window->pixelSize(&pixelWidth, &pixelHeight);
    bench::SpriteField field(count, float(pixelWidth), float(pixelHeight), display.createTexture(ball()));
    Clock::duration total{};
    double engine = 0;
    for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
        SDL_PumpEvents();
        auto start = Clock::now();
        // beginFrame is the driver's clear alone; the engine's work is the update and the
        // hand-over of triangles to the batcher.
        display.beginFrame(pixelWidth, pixelHeight, {0.1f, 0.1f, 0.15f, 1});
        double engineStart = threadMs();
        field.update(1.f / 60);
        field.draw(display);
        double submitted = threadMs();
        display.endFrame();
        window->present();
        if (frame < kWarmUp) continue;
        engine += submitted - engineStart;
        total += Clock::now() - start;
    }
    std::printf("ms=%.3f engine_ms=%.3f draw_calls=%d sprites=%d\n", ms(total) / kFrames, engine / kFrames,
                display.drawCalls(), count);
    return 0;
}

}  // namespace

/// res/ and bin/ lie side by side, wherever the program is run from.
static std::string buildRoot() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().parent_path().string();
}

int main(int argc, char** argv) {
    CLI::App app{"Frame times of the screens and games, or of the renderer alone.", "bench"};
    int sprites = 0;
    app.add_option("--sprites", sprites, "moves and turns this many 64x64 sprites from one texture")
        ->check(CLI::Range(1, 1000000));
    CLI11_PARSE(app, argc, argv);
    if (sprites == 0) {
        return bench::printTable({.resourceRoot = buildRoot()});
    }
    int status = runSprites(sprites);
    SDL_Quit();
    return status;
}
