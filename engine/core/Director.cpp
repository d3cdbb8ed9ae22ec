/*
 * Turns real time into fixed frames and plays them on one running scene. advance() works out how
 * many frames are due, step() plays each, and draw() shows the state after the last. A scene
 * change waits in pending_ for its point in step(), after the actions, timers and posted functions
 * have run. posted_ is touched only under postedMutex_, so other threads can add to it.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance() {
    static Director* director = new Director;  // outlives every node
    return *director;
}

Director::Director() = default;

EventDispatcher& Director::events() {
    static EventDispatcher* dispatcher = new EventDispatcher;
    return *dispatcher;
}

Renderer& Director::renderer() {
    static Renderer* renderer = new Renderer;
    return *renderer;
}

void Director::reset() {
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    pending_.reset();
    // A node that the drain frees stops its actions, and what they hold goes too: the
    // pictures of a display that may go with this run.
    do {
        AutoreleasePool::current().drain();
    } while (actions_.dropStopped());
    timeScale_ = 1;
    paused_ = false;
    drawBodies_ = false;
    frame_ = 0;
    carried_ = 0;
    // The managers date new items by the frame: they count from 0 again with the director.
    actions_.setFrame(0);
    // Left at 500, the scheduler would date a new timer 500, and that timer would sit out frames 1
    // to 500.
    scheduler_.setFrame(0);
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    events().setMultiTouch(false);
}

// Sizes ---------------------------------------------------------------------------------

void Director::setWindowSize(Size pixels) {
    window_ = pixels;
    // design_ may already be a derived size, but its fixed side is unchanged, so the other can be
    // worked out afresh. With a fixed height of 1280, a 1080x1920 window gives 720x1280 and a
    // 1536x2048 window gives 960x1280.
    setDesignResolution(design_, policy_);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    policy_ = policy;
    float aspect = window_.height > 0 ? window_.width / window_.height : 1;
    if (policy == ResolutionPolicy::FixedHeight) {
        design_ = Size(design.height * aspect, design.height);
    } else {
        design_ = Size(design.width, design.width / aspect);
    }
}

Vec2 Director::toDesign(Vec2 p) const {
    // One scale serves both axes because canvas and window share an aspect; y is flipped to count
    // from the bottom. With a 1080x1920 window and a 720x1280 canvas, (540, 480) becomes (360,
    // 960).
    float s = design_.width / std::max(1.0f, window_.width);
    return {p.x * s, (window_.height - p.y) * s};
}

// Scenes --------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (running_) {
        return replaceScene(scene);
    }
    // Set before onEnter(), so that a replaceScene() made in there finds a running scene and waits
    // for the next change point.
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!running_) {
        return runWithScene(scene);
    }
    pending_ = scene;
}

void Director::startPendingScene() {
    if (!pending_) {
        return;
    }
    // Emptying pending_ first lets onEnter() ask for yet another scene, which then starts in the
    // next frame.
    Ref<Scene> next = std::move(pending_);
    Ref<Scene> old = running_;
    old->onExit();
    old->cleanup();
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// Frames --------------------------------------------------------------------------------

void Director::advance(double seconds) {
    if (paused_) {
        return;
    }
    carried_ += seconds;
    // The 1e-6 keeps rounding from losing a frame that is just due. For 0.04 s the quotient is
    // 2.4: two frames run and about 0.0067 s is carried over.
    int due = int(carried_ / kFrameTime + 1e-6);
    if (due > kMaxCatchUpFrames) {
        due = kMaxCatchUpFrames;
        carried_ = 0;  // a stall is dropped, not replayed
    } else {
        carried_ -= due * double(kFrameTime);
    }
    for (int i = 0; i < due; ++i) {
        step();
    }
    if (due > 0 && drawing_) {
        draw();
    }
}

void Director::step() {
    ++frame_;
    float dt = kFrameTime * timeScale_;
    actions_.tick(dt, frame_);
    scheduler_.tick(dt, frame_);
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run without it: a function may post another without
        // deadlock, and that one waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& function : posted) {
        function();
    }
    startPendingScene();
    if (running_ && running_->physicsWorld() && running_->physicsWorld()->isAutoStep()) {
        running_->physicsWorld()->step(kFrameTime);
    }
    AutoreleasePool::current().drain();
}

void Director::draw() {
    if (!display_) {
        return;
    }
    Renderer& r = renderer();
    r.begin(display_, design_, window_, Color4F{0, 0, 0, 1});
    if (running_) {
        r.drawTree(running_, Affine{});
    }
    if (running_ && drawBodies_ && running_->physicsWorld()) {
        Ref<DrawNode> outlines = DrawNode::create();
        for (const auto& outline : running_->physicsWorld()->outlines()) {
            size_t n = outline.size();
            // Four points give four edges, two give one, and one or none gives zero; the min keeps
            // the unsigned subtraction from wrapping.
            size_t edges = n > 2 ? n : n - std::min<size_t>(n, 1);  // closed, or a single segment
            for (size_t i = 0; i < edges; ++i) {
                outlines->drawSegment(outline[i], outline[(i + 1) % n], 2, {1, 0.2f, 0.2f, 1});
            }
        }
        outlines->draw(r, Affine{});
    }
    r.end();
}

void Director::enterBackground() {
    events().cutOffTouches();
    pause();
    AudioEngine::instance().pauseAll();
}

void Director::enterForeground() {
    resume();
    AudioEngine::instance().resumeAll();
}

void Director::resume() {
    paused_ = false;
    // advance() adds nothing while paused; this also drops the part of a frame left from before.
    carried_ = 0;
}

void Director::runOnMainThread(std::function<void()> function) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(function));
}

}  // namespace engine
