// The Circle game's charge and its own touch handler: holding a finger fills a hidden gauge,
// eased so that it rises fast at first and is full after 1.5 s, and shows the coming arc for
// the first presses of a game; releasing jumps with the gauge's share.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}
class GLParTrackNode;

class CIPowerNode : public engine::Node {
public:
    static constexpr float kChargeTime = 1.5f;
    static constexpr float kLeastCharge = 0.1f;
    static constexpr int kPreviewPresses = 3;

    static CIPowerNode* instance;

    static CIPowerNode* create() { return engine::create<CIPowerNode>(); }
    ~CIPowerNode() override;
    bool init();

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);
    virtual bool getCanTouch() const { return canTouch_; }
    virtual void setCanTouch(bool canTouch) { canTouch_ = canTouch; }

    void startDrawPar();
    void stopDrawPar();
    void drawParUpdate(float dt);
    void updateSound(float dt);
    /// Dots at the hero along the given points, shrinking towards the last.
    void drawPar(const std::vector<engine::Vec2>& points);

    /// The charge so far, 0 to 1.
    float charge() const;
    int getPressTimes() const { return pressTimes_; }
    GLParTrackNode* getPreview() const { return preview_; }

private:
    bool canTouch_ = true;
    bool released_ = false;
    engine::Vec2 touchPoint_;
    int pressTimes_ = 0;
    engine::ProgressTimer* gauge_ = nullptr;  // children of this node
    GLParTrackNode* preview_ = nullptr;
    engine::Node* dots_ = nullptr;
    std::shared_ptr<engine::TouchListener> listener_;
};
