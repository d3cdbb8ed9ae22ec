// MrJump's hint: it plays on without input in a throwaway copy of the game, and jumps first
// when that copy would crash within a short look ahead; else it runs on. So the runner jumps
// at the last moment and jumps again in the air only when a landing would crash. The card's
// tap comes first.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Classes/scene/MrJump/MJPlayerSprite.h"
#include "Classes/scene/MrJump/MrJumpGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

// Two segments: a crash that comes later can still be met by a later jump.
constexpr int kLookAhead = 2 * kBeginFrames;

enum Rollout : int { kSurvives = 0, kCrashes = 1 };

[[noreturn]] void rollout() {
    for (int frame = 0; frame < kLookAhead; ++frame) {
        engine::director().step();
        MrJumpGameLayer* layer = MrJumpGameLayer::instance;
        if (!layer || layer->getGamePause() || layer->getPlayerSprite()->getGlRoleDead()) {
            _exit(kCrashes);
        }
    }
    _exit(kSurvives);
}

/// Whether running on without input crashes within the look ahead.
bool crashesAhead() {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        rollout();
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kCrashes;
}

}  // namespace

void mrJumpHint(std::vector<Move>& moves) {
    MrJumpGameLayer* layer = MrJumpGameLayer::instance;
    auto tap =
        std::find_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind == MoveKind::Tap; });
    if (!layer || tap == moves.end()) {
        return;
    }
    if (!layer->getGameStart() || crashesAhead()) {
        std::rotate(moves.begin(), tap, tap + 1);
    }
}

}  // namespace autoplay
