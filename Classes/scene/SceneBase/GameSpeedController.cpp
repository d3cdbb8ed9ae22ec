/*
 * Changes the director's time scale by a fixed step per tick until the target is reached or
 * passed. Pausing holds the ramp but leaves the time scale as it stands. init puts the scale back
 * to 1, so a new controller does not inherit an earlier speed.
 */
#include "Classes/scene/SceneBase/GameSpeedController.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

bool GameSpeedController::init() {
    done_ = nullptr;
    paused_ = false;
    clearData();
    return true;
}

void GameSpeedController::clearData() {
    globalTimeScale = 1;
    globalInit = false;
    engine::director().setTimeScale(1);
}

void GameSpeedController::startChangeSpeed(float target, float duration, bool record,
                                           std::function<void()> done) {
    stopChangeSpeed();
    record_ = record;
    done_ = std::move(done);
    target_ = target;
    float gap = target - engine::director().timeScale();
    // A ramp of no duration gets there on its first tick.
    step_ = duration > 0 ? engine::kFrameTime / duration * gap : gap;
    schedule(&GameSpeedController::tick, engine::kFrameTime);
}

void GameSpeedController::stopChangeSpeed() {
    unschedule(&GameSpeedController::tick);
}

void GameSpeedController::tick(float) {
    if (paused_) {
        return;
    }
    float old = engine::director().timeScale();
    float now = old + step_;
    if (record_) {
        globalTimeScale = now;
    }
    engine::director().setTimeScale(now);
    bool reached = (old < target_ && target_ <= now) || (old > target_ && target_ >= now);
    if (reached) {
        stopChangeSpeed();
        if (done_) {
            auto done = done_;  // the callback may start the next ramp
            done();
        }
    }
}

void GameSpeedController::changeSpeedSequence(float factor, float upTime, float holdTime, float downTime,
                                              std::function<void()> done) {
    stopAllActions();
    // Read before the ramps, which do not record and so leave globalTimeScale alone. With a base
    // of 1.5 and a factor of 2, the speed climbs to 3 and heads back to 1.5.
    float base = globalTimeScale;
    startChangeSpeed(factor * base, upTime, false, nullptr);
    auto rampBack = [this, base, downTime] { startChangeSpeed(base, downTime, false, nullptr); };
    auto finish = [done = std::move(done)] {
        if (done) {
            done();
        }
    };
    run(engine::sequence(engine::delay(upTime + holdTime), engine::call(rampBack), engine::delay(downTime),
                         engine::call(finish)));
}
