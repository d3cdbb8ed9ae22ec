// The input of the stick game: holding the screen grows the stick bar upwards from the
// hero's edge; releasing hands its length to the game layer. Touches come through a
// listener of its own, present while the node is in the scene.
#pragma once

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"

class SHPowerNode : public engine::Node {
public:
    static SHPowerNode* create() { return engine::create<SHPowerNode>(); }
    bool init();

    /// The running input node.
    static SHPowerNode* instance;

    static constexpr float kGrowTime = 1.5f;
    static constexpr float kSoundInterval = 0.1f;
    static constexpr float kMinLength = 10;
    static constexpr float kWidth = 10;
    static constexpr engine::Vec2 kFoot{255, 592};

    /// A stick as the bar draws it: foot at its anchor, growing upwards to `maxLength()`.
    static engine::ProgressTimer* createStick();
    /// The longest stick: twice the room right of the hero.
    static float maxLength();

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);
    virtual bool getCanTouch() const { return canTouch_; }
    virtual void setCanTouch(bool canTouch) { canTouch_ = canTouch; }

    void updateSound(float dt);
    engine::ProgressTimer* getBar() const { return bar_; }

private:
    engine::ProgressTimer* bar_ = nullptr;  // a child
    std::shared_ptr<engine::TouchListener> listener_;
    bool canTouch_ = true;
};
