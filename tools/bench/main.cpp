// bench: the table of frame times of every screen and game (see Table.h).
// bench --window: the same table drawn into a real 540 x 960 window without vertical sync, each frame
// timed by the wall clock with the driver and the presentation, so frames a second; frames like the
// one on screen are neither drawn nor presented, as in the game, and each row counts those drawn
// and the processor time of all threads per second of play.
// bench --sprites N: the mean time of a frame that moves and turns N engine sprites of
// 64 x 64 pixels from one texture in a 540 x 960 window, driver included and without
// vertical sync; also the engine's own share of it (the frame's order, the scene's visit,
// sorting and batching, without the driver's clear, upload and draw calls) and the game's
// (the field's update that moves the sprites). Beside the figures, what they were measured
// under: the renderer, the drawable's size and, for a software rasteriser, its threads.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/Director.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Scene.h"
#include "tools/bench/SpriteField.h"
#include "tools/bench/Table.h"
#include "tools/bench/TimedDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmUp = 60, kFrames = 600;

// A soft round picture, premultiplied.
engine::Image ball() {
    engine::Image image{64, 64, std::vector<uint8_t>(size_t(64) * 64 * 4)};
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

struct Result {
    double frameMs = 0, engineMs = 0, gameMs = 0;
    int drawCalls = 0;
};

// Frames of the director over the field: a step (the update), then the drawing.
Result measure(engine::GlWindow& window, bench::TimedDisplay& display, const bench::SpriteField& field) {
    engine::Director& director = engine::director();
    Clock::duration total{};
    double engineMs = 0, gameMs = 0;
    for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
        SDL_PumpEvents();
        auto start = Clock::now();
        double cpuStart = bench::threadMs(), driverStart = display.driverMs(), gameStart = field.updateMs();
        director.step();
        director.draw();
        double cpu = bench::threadMs() - cpuStart, driver = display.driverMs() - driverStart,
               game = field.updateMs() - gameStart;
        window.present();
        if (frame < kWarmUp) {
            continue;
        }
        engineMs += cpu - driver - game;
        gameMs += game;
        total += Clock::now() - start;
    }
    return {ms(total) / kFrames, engineMs / kFrames, gameMs / kFrames, display.drawCalls()};
}

void setUp(bench::TimedDisplay& display, int width, int height) {
    engine::Director& director = engine::director();
    director.setDisplay(&display);
    director.setWindowSize(engine::Size(float(width), float(height)));
    director.setDesignResolution(engine::Size(0, float(height)), engine::ResolutionPolicy::FixedHeight);
}

/// The 540 x 960 window without vertical sync and its OpenGL display, or a reason on standard error.
struct BenchWindow {
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::GlDisplay> gl;
    int pixelWidth = kWidth, pixelHeight = kHeight;
};

std::optional<BenchWindow> openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench: %s\n", SDL_GetError());
        return std::nullopt;
    }
    std::string error;
    BenchWindow opened;
    opened.window = engine::GlWindow::open(
        {.title = "bench", .width = kWidth, .height = kHeight, .vsync = false}, &error);
    if (!opened.window) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return std::nullopt;
    }
    opened.gl = std::make_unique<engine::GlDisplay>();
    if (!opened.gl->ok()) {
        std::fprintf(stderr, "bench: %s\n", opened.gl->error().c_str());
        return std::nullopt;
    }
    opened.window->pixelSize(&opened.pixelWidth, &opened.pixelHeight);
    return opened;
}

/// The rasteriser's threads: LP_NUM_THREADS where it is set, else this process's threads that
/// Mesa's software rasteriser names llvmpipe-N, counted; "none" for a rasteriser without them.
std::string rasterThreads() {
    if (const char* set = std::getenv("LP_NUM_THREADS"); set && *set) {
        return std::string(set) + " (LP_NUM_THREADS)";
    }
    int counted = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        counted += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    return counted ? std::to_string(counted) + " (counted)" : std::string("none");
}

int runSprites(int count) {
    auto opened = openWindow();
    if (!opened) {
        return 1;
    }
    engine::GlWindow& window = *opened->window;
    bench::TimedDisplay display(*opened->gl);
    setUp(display, opened->pixelWidth, opened->pixelHeight);
    engine::Director& director = engine::director();
    engine::Ref<bench::SpriteField> field;
    {
        engine::Ref<engine::Texture> texture = engine::Texture::createWithImage(ball());
        engine::Scene* scene = engine::Scene::create();
        field = engine::create<bench::SpriteField>(count, director.visibleSize(), texture.get());
        scene->addChild(field);
        director.runWithScene(scene);
    }
    Result result = measure(window, display, *field);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::printf("ms=%.3f engine_ms=%.3f game_ms=%.3f draw_calls=%d sprites=%d\n", result.frameMs,
                result.engineMs, result.gameMs, result.drawCalls, count);
    std::printf("renderer=\"%s\" drawable=%dx%d raster_threads=%s\n", renderer ? renderer : "?",
                opened->pixelWidth, opened->pixelHeight, rasterThreads().c_str());
    field.reset();
    director.reset();
    director.setDisplay(nullptr);
    return 0;
}

int runWindowTable(const std::string& root) {
    auto opened = openWindow();
    if (!opened) {
        return 1;
    }
    engine::GlWindow* window = opened->window.get();
    engine::FrameRecorder frames(*opened->gl);
    return bench::printTable({.resourceRoot = root,
                              .width = opened->pixelWidth,
                              .height = opened->pixelHeight,
                              .display = &frames,
                              .present = [window, &frames] {
                                  SDL_PumpEvents();
                                  if (!frames.takeDrawn()) {
                                      return false;
                                  }
                                  window->present();
                                  return true;
                              }});
}

/// res/ and bin/ lie side by side, wherever the program is run from.
std::string buildRoot() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().parent_path().string();
}

int run(int argc, char** argv) {
    CLI::App app{"Frame times of the screens and games, or of the renderer alone.", "bench"};
    int sprites = 0;
    app.add_option("--sprites", sprites, "moves and turns this many 64x64 sprites from one texture")
        ->check(CLI::Range(1, 1000000));
    bool window = false;
    app.add_flag("--window", window, "the table in a real 540x960 window, timed by the wall clock")
        ->excludes("--sprites");
    CLI11_PARSE(app, argc, argv);
    if (sprites == 0 && !window) {
        return bench::printTable({.resourceRoot = buildRoot()});
    }
    int status = window ? runWindowTable(buildRoot()) : runSprites(sprites);
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
