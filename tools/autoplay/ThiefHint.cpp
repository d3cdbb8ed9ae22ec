// The Thief hint. A take-off is planned once, as it nears: every pair of taps (the first now or a
// few segments later, before or after running off the stage; the second some segments after it,
// or none) is played forward in a throwaway copy of the game, and the pair that lands on the next
// stage with the most room on either side of its second tap is followed. The card's tap comes
// first; with no plan that lands, the search's own order stands.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THStageGroup.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "Classes/scene/Thief/ThiefGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kFirstChoices = 6;         // the first tap now or up to five segments later
constexpr int kSecondChoices = 13;       // the second tap one to thirteen segments after the first
constexpr int kHorizon = 30;             // segments a copy plays before it counts as lost
constexpr float kPlanAhead = 3 * 70.0f;  // the stage's end this near: three segments of scroll

enum Rollout : int { kLands = 0, kLost = 1 };

/// Segments from now to each tap; -1 for none. A forked copy inherits the plan of its path.
struct Plan {
    int first = -1, second = -1;
};
Plan g_plan;
bool g_planned = false;
int g_expectedJumps = 0;

THRoleSprite& hero() {
    return *ThiefGameLayer::instance->getRoleSprite();
}

int score() {
    return ThiefGameLayer::instance->getScoreNode()->getCurrentScore();
}

[[noreturn]] void playOut(Plan plan, int before) {
    for (int segment = 0; segment < kHorizon; ++segment) {
        if (segment == plan.first || segment == plan.second) {
            hero().jump(true);
        }
        for (int frame = 0; frame < kBeginFrames; ++frame) {
            engine::director().step();
            ThiefGameLayer* layer = ThiefGameLayer::instance;
            if (!layer || layer->getGamePause() || hero().getDead()) {
                _exit(kLost);
            }
            if (score() > before) {
                _exit(kLands);
            }
        }
    }
    _exit(kLost);
}

bool lands(Plan plan) {
    const int before = score();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        playOut(plan, before);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kLands;
}

/// The best second tap after a first one at `first` (-1: the first is spent), with its room:
/// the middle of the longest run of landing second taps; a lone first jump that lands counts 1.
std::pair<Plan, int> bestSecond(int first) {
    std::pair<Plan, int> best{{first, -1}, lands({first, -1}) ? 1 : 0};
    const int from = std::max(first, 0) + (first >= 0 ? 1 : 0);
    int runStart = -1;
    for (int k = 0; k <= kSecondChoices; ++k) {
        const int second = from + k;
        const bool ok = k < kSecondChoices && lands({first, second});
        if (ok && runStart < 0) {
            runStart = second;
        }
        if (!ok && runStart >= 0) {
            const int length = second - runStart;
            if (length > best.second) {
                best = {{first, runStart + (length - 1) / 2}, length};
            }
            runStart = -1;
        }
    }
    return best;
}

/// Plans the taps still open; false when none lands.
bool plan() {
    std::pair<Plan, int> best{{}, 0};
    if (hero().getJumpCount() == 1) {
        best = bestSecond(-1);
    } else {
        for (int first = 0; first < kFirstChoices; ++first) {
            std::pair<Plan, int> candidate = bestSecond(first);
            if (candidate.second > best.second) {
                best = candidate;
            }
        }
    }
    g_plan = best.first;
    g_planned = best.second > 0;
    return g_planned;
}

/// Whether the hero's stage ends within the planning distance.
bool takeOffNear() {
    const THStageGroup& group = *ThiefGameLayer::instance->getStageGroup();
    for (int i = 0; i < THStageGroup::kStageCount; ++i) {
        const THStageNode& stage = *group.getStage(i);
        const float left = stage.getWorldX() - stage.getWidth() / 2;
        const float right = stage.getWorldX() + stage.getWidth() / 2;
        if (left <= THRoleSprite::kX && right >= THRoleSprite::kX) {
            return right - THRoleSprite::kX <= kPlanAhead;
        }
    }
    return false;
}

/// Whether the plan asks for a tap in the coming segment; the plan moves on by one segment.
bool tapNow() {
    const THRoleSprite& role = hero();
    if (g_planned && role.getJumpCount() != g_expectedJumps) {
        g_planned = false;  // landed, or the search went another way
    }
    if (!role.getJumping() && !g_planned && !takeOffNear()) {
        return false;
    }
    if (!g_planned && (role.getJumpCount() == THRoleSprite::kMaxJumps || !plan())) {
        return false;
    }
    const bool tap = g_plan.first == 0 || g_plan.second == 0;
    --g_plan.first, --g_plan.second;
    g_expectedJumps = role.getJumpCount() + (tap ? 1 : 0);
    return tap;
}

}  // namespace

void thiefHint(std::vector<Move>& moves) {
    const ThiefGameLayer* layer = ThiefGameLayer::instance;
    auto tap =
        std::find_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind == MoveKind::Tap; });
    if (!layer || tap == moves.end()) {
        return;
    }
    if (!layer->getRoleSprite()->getStart() || tapNow()) {
        std::rotate(moves.begin(), tap, tap + 1);
    }
}

}  // namespace autoplay
