/*
 * Runs the count as a progress action on the bar, followed by a call to finishCount(), with the
 * beeps on a separate timer of the node. Both must be ended together, which stopCount() does for
 * an early stop and finishCount() for a full run.
 */
#include "Classes/scene/SceneBase/GLProgressNode.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace {

const std::string kWarningKey = "GLProgressNode_warning";
constexpr float kBeepInterval = 1;
constexpr float kFull = 100;

}  // namespace

bool GLProgressNode::init(Done done, float duration, float warnTime) {
    done_ = std::move(done);
    duration_ = duration;
    warnTime_ = warnTime;
    addChild(engine::Sprite::create("gl_loading_bg.png"));
    barPicture_ = engine::Sprite::create("gl_loading.png");
    bar_ = engine::ProgressTimer::create(barPicture_);
    bar_->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at the left and a change along x alone make the bar shrink towards its left
    // end.
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(kFull);
    bar_->setScaleY(0.95f);
    addChild(bar_);
    return true;
}

void GLProgressNode::startCount() {
    bar_->run(engine::sequence(engine::progressFromTo(duration_, kFull, 0),
                               engine::call([this] { finishCount(); })));
    if (warnTime_ > 0) {
        auto beep = [](float) { MusicManager::getInstance()->playEffect(EffectType::DownCount, false); };
        // With a duration of 10 and a warnTime of 3 the timer waits 7 s. It repeats for ever, so
        // finishCount() has to remove it.
        schedule(kWarningKey, beep, kBeepInterval, engine::kRepeatForever, duration_ - warnTime_);
    }
}

void GLProgressNode::finishCount() {
    unschedule(kWarningKey);
    if (done_) {
        done_();
    }
}

void GLProgressNode::stopCount() {
    unschedule(kWarningKey);
    bar_->stopAllActions();
}

// startCount() does not end a running count, so the old action and timer go first.
void GLProgressNode::restartCount() {
    bar_->setPercentage(kFull);
    stopCount();
    startCount();
}

float GLProgressNode::getPercentage() const {
    return bar_->percentage() / kFull;
}

bool GLProgressNode::changePercentage(int delta) {
    // The fraction is cut off: 50.7 with a delta of -1 becomes 49. Reaching 0 here does not call
    // `done_`; the caller acts on the result.
    int percent = std::clamp(int(bar_->percentage() + float(delta)), 0, int(kFull));
    bar_->setPercentage(float(percent));
    return percent == 0;
}
