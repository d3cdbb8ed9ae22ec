// OnRush's hint: before running on, and before turning back towards the next obstacle, it
// plays the choice out in a throwaway copy of the game without further input and prefers
// the choice that gets past the obstacle alive. It never taps while braking, which would
// only raise the speed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kLookAhead = 60 * 5;  // frames a rollout may take to pass the next obstacle
constexpr int kTapFrames = 3;
constexpr float kFloorEnd = 300;  // turn back right before running off the floor's left end

enum Rollout : int { kPassed = 0, kFailed = 1 };

bool alive(OnRushGameLayerBase& layer) {
    ORRoleSprite* runner = layer.getRoleSprite();
    return !runner->getDead() && !runner->getDropping() && !layer.getGamePause() &&
           !layer.actionByTag(GameLayerBase::kGameOverTag);
}

[[noreturn]] void rollout(bool tapNow) {
    engine::Director& director = engine::director();
    engine::Vec2 centre{director.visibleSize().width / 2, director.visibleSize().height / 2};
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    int start = layer->getScoreNode()->getCurrentScore();
    if (tapNow) {
        director.events().touch(engine::TouchPhase::Began, 0, centre);
    }
    for (int frame = 0; frame < kLookAhead; ++frame) {
        if (tapNow && frame == kTapFrames) {
            director.events().touch(engine::TouchPhase::Ended, 0, centre);
        }
        director.step();
        if (OnRushGameLayerBase::instance != layer || !alive(*layer)) {
            _exit(kFailed);
        }
        if (layer->getScoreNode()->getCurrentScore() > start) {
            _exit(kPassed);
        }
    }
    _exit(kFailed);
}

/// Whether playing on, after a tap now if asked and then without input, passes the next obstacle.
bool passesAhead(bool tapNow) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        rollout(tapNow);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kPassed;
}

/// A rollout without input that got past the obstacle holds for as long as no tap comes and
/// that obstacle has not been passed: the game is deterministic.
struct KnownPass {
    const OnRushGameLayerBase* layer = nullptr;
    int score = -1;
};
KnownPass knownPass;

bool runsPast(const OnRushGameLayerBase& layer) {
    int score = layer.getScoreNode()->getCurrentScore();
    if (knownPass.layer == &layer && knownPass.score == score) {
        return true;
    }
    bool passes = passesAhead(false);
    knownPass = passes ? KnownPass{&layer, score} : KnownPass{};
    return passes;
}

bool tapFirst(const OnRushGameLayerBase& layer) {
    using State = ORRoleSprite::RunState;
    const ORRoleSprite& runner = *layer.getRoleSprite();
    float v = runner.getVelocity();
    if (runner.getRunState() != State::Right) {
        knownPass = {};
    }
    switch (runner.getRunState()) {
        case State::NotStarted:
            return true;
        case State::Right:
            return v >= 0 && !runsPast(layer);
        case State::Left:
            if (v > 0) {
                return false;  // still braking
            }
            return runner.positionX() < kFloorEnd || passesAhead(true);
    }
    return false;
}

}  // namespace

void onRushHint(std::vector<Move>& moves) {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    if (!layer || !layer->getRoleSprite() || !layer->getScoreNode() || moves.size() < 2 || !alive(*layer)) {
        return;
    }
    if (tapFirst(*layer)) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
