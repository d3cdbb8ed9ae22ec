// The time bar above the column: it drains one step a frame once the first punch has started
// it, each punch refills a fortieth of it, and when it runs dry the round is over.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}

class BOTimeProgress : public engine::Node {
public:
    static constexpr float kFullSeconds = 7;
    static constexpr float kRewardShare = 0.025f;
    static constexpr float kBlinkTime = 0.1f;

    static BOTimeProgress* create() { return engine::create<BOTimeProgress>(); }
    using Node::init;
    bool init();

    /// Starts the countdown from half a bar.
    void startCount();
    void stopCount();
    /// Adds a punch's share of a full bar, up to full.
    void rewardValue();
    /// Stops the countdown and shows half a bar.
    void refresh();
    void makeFull();
    /// Counts down again from what the bar shows.
    void restartCount();
    void recoverEffect();
    /// Blinks the bar for ever.
    void shake();

    virtual bool getStartCount() const { return started_; }
    int getFullCount() const { return fullCount_; }
    int getRemainCount() const { return remainCount_; }
    float getPercentage() const;

private:
    void countDown(float dt);
    void setPercentage(float percent);
    void timeover();
    engine::ProgressTimer* addBar(engine::Vec2 rate);

    engine::ProgressTimer* bar_ = nullptr;   // a child
    engine::ProgressTimer* copy_ = nullptr;  // a child, hidden
    engine::Ref<engine::Node> timeOverPicture_;
    int fullCount_ = 0;
    int remainCount_ = 0;
    bool started_ = false;
};
