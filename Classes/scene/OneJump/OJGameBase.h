// One lane of the two-lane runner: its boxes, its runner, and an all-at-once touch listener
// that makes the runner jump for touches inside the lane's screen rectangle. The lane layer
// scrolls so that the runner stays in place on screen while it runs right.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class MultiTouchListener;
struct Touch;
}  // namespace engine

class OJRunner;
class OJStickNodeLine;

class OJGameBase : public engine::Layer {
public:
    static OJGameBase* create(engine::Rect rect, bool rightToLeft, engine::Color4B colour, int index) {
        return engine::create<OJGameBase>(rect, rightToLeft, colour, index);
    }
    using Layer::init;
    bool init(engine::Rect rect, bool rightToLeft, engine::Color4B colour, int index);

    virtual bool initWithTouchRect(engine::Rect rect, bool rightToLeft, engine::Color4B colour, int index);
    virtual OJRunner* getRunner() const { return runner_; }
    virtual int getGameIndex() const { return index_; }

    void startRun();
    void stopRun();
    bool isStopped() const { return stopped_; }
    OJStickNodeLine* getStickLine() const { return line_; }
    const engine::Rect& getTouchRect() const { return touchRect_; }
    /// Jumps once for the touches that lie in the lane, unless stopped.
    void touchesBegan(const std::vector<engine::Touch*>& touches);

    /// The lane's kind of box line and runner, where the runner stands above the lane's
    /// bottom, and what a touch inside the lane does (a jump).
    virtual OJStickNodeLine* createLine(bool rightToLeft);
    virtual OJRunner* createRunner(bool rightToLeft);
    virtual float runnerAbove() const { return kRunnerAbove; }
    virtual void touchInLane(const engine::Touch& touch);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    static constexpr float kRunnerX = 270;
    static constexpr float kRunnerAbove = 60;

private:
    engine::Rect touchRect_;
    bool rightToLeft_ = true;
    int index_ = 0;
    bool stopped_ = false;
    OJStickNodeLine* line_ = nullptr;  // a child of the lane
    OJRunner* runner_ = nullptr;       // a child of the lane
};
