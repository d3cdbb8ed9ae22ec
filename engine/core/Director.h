// The director: window and design sizes, the running scene, the fixed 1/60 s frame and its
// order (actions, updates, timers, posted functions, scene change, physics, drawing, release),
// time scale, background, and the display, audio and store it works with.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Display;
class AudioEngine;
class Scene;
class EventDispatcher;
class Renderer;

enum class Language { English, Chinese };
enum class ResolutionPolicy { FixedHeight, FixedWidth };

constexpr float kFrameTime = 1.0f / 60;
constexpr int kMaxCatchUpFrames = 4;

class Director {
public:
    static Director& instance();
    /// Drops the scene and everything held, so that a test or tool can start again.
    void reset();

    // Sizes. The window is in pixels; the design canvas keeps one side fixed.
    void setWindowSize(Size pixels);
    Size windowSize() const { return window_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size visibleSize() const { return design_; }  // the design canvas
    float pixelsPerUnit() const { return window_.width / design_.width; }
    Vec2 toDesign(Vec2 windowPixelsFromTopLeft) const;

    // Scenes. The first scene starts at once; later ones at the pending-change point of a frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }

    // Frames.
    /// Advances real time: as many fixed frames as are due, at most four.
    void advance(double seconds);
    /// Exactly one game frame.
    void step();
    uint64_t frame() const { return frame_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    void pause() { paused_ = true; }  // the frame loop, for the background
    void resume();
    bool isPaused() const { return paused_; }
    /// The application's background: touches end like releases, frames stop, sound is held.
    void enterBackground();
    void enterForeground();
    /// Runs a function on the main thread at the posted-functions point of the next frame.
    void runOnMainThread(std::function<void()> function);
    /// Draw or not (tests and drive skip drawing; rules see no difference).
    void setDrawing(bool on) { drawing_ = on; }
    void draw();
    /// Draw the outlines of physics bodies over the frame (for screenshots).
    void setDrawBodies(bool on) { drawBodies_ = on; }
    bool drawsBodies() const { return drawBodies_; }

    // Parts.
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events();
    void setDisplay(Display* display) { display_ = display; }
    Display* display() const { return display_; }
    Renderer& renderer();

    void setLanguage(Language language) { language_ = language; }
    Language language() const { return language_; }

private:
    Director();
    void startPendingScene();

    Size window_{1080, 1920}, design_{1080, 1920};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    Ref<Scene> running_, pending_;
    Scheduler scheduler_;
    ActionManager actions_;
    Display* display_ = nullptr;
    Language language_ = Language::English;
    uint64_t frame_ = 0;
    double carried_ = 0;
    float timeScale_ = 1;
    bool paused_ = false, drawing_ = true, drawBodies_ = false;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

inline Director& director() {
    return Director::instance();
}

}  // namespace engine
