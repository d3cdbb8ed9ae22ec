/*
 * Plans a monster's whole path in init and then walks it one hop at a time. letMeJumpHaHaHa
 * advances index_ and starts a hop, checkCatchingPlayer compares that hop with the hero's partway
 * through, and the landing callback jumpUnitGridEnd starts the next hop or removes the monster.
 * index_ names the cell being hopped to, so path_[index_ - 1] is the one just left. The hero and
 * the group are reached through TrueManGameLayer::instance, which must be set before the first
 * hop.
 */
#include "Classes/scene/TrueMan/TMEnemySprite.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/TrueMan/TMEnemyGroup.h"
#include "Classes/scene/TrueMan/TMGridGroup.h"
#include "Classes/scene/TrueMan/TMPlayerSprite.h"
#include "Classes/scene/TrueMan/TrueManGameLayer.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kHopTime = 0.4f;
constexpr float kRoleHeight = 100, kMonsterHeight = 85;  // at the design width
constexpr float kFadeTime = 0.4f;
constexpr float kCatchCheck = 0.2f;  // into the hop: both figures are at their targets
constexpr int kCentre = TMGridGroup::kCentre;
constexpr int kLast = TMGridGroup::kSize - 1;

int sign(int x) {
    return (x > 0) - (x < 0);
}

// Rows grow upwards. Expects exactly one of dr and dc to be non-zero; (0, 0) would read as Left.
GLDirection directionOf(int dr, int dc) {
    if (dr != 0) {
        return dr > 0 ? GLDirection::Up : GLDirection::Down;
    }
    return dc > 0 ? GLDirection::Right : GLDirection::Left;
}

/// A move by (dr, dc) towards the centre that stays on the grid.
bool allowed(const TMStepInfo& from, int dr, int dc) {
    if (dr == 0 && dc == 0) {
        return false;
    }
    int row = from.row + dr, column = from.column + dc;
    auto within = [](int v) { return v >= 0 && v <= kLast; };
    auto towards = [](int from, int to) {
        return std::abs(to - kCentre) < std::abs(from - kCentre) || to == from;
    };
    // The target must be on the grid in both axes, so the first hop has to enter it: from (-1, 1)
    // a sideways step keeps row -1 and is refused, leaving only the step up to (0, 1).
    return within(row) && within(column) && towards(from.row, row) && towards(from.column, column);
}

}  // namespace

bool TMEnemySprite::init(int slot) {
    Util* util = Util::getInstance();
    up_ = util->getFrame("monster_up.png");
    down_ = util->getFrame("monster_down.png");
    right_ = util->getFrame("monster_right.png");
    float s = engine::director().visibleSize().width / 1080;
    float pitch = TMGridGroup::getGridLength();
    if (!GLJumpGridRoleSprite::init(
            GLDirection::Down, pitch, pitch, kHopTime, 0, [this] { jumpUnitGridEnd(); }, kRoleHeight * s)) {
        return false;
    }
    setFrame(down_);
    float height = contentSize().height;
    // Reads the height of down_, so it has to follow setFrame. At a visible width of 1080 a frame
    // 170 high gets scale 0.5; a frame without height gets 1 instead of a division by zero.
    setScale(height > 0 ? kMonsterHeight * s / height : 1);
    slot_ = slot;
    path_ = generateStepPaths(slot);
    index_ = 0;
    return true;
}

// Left shares the right-facing frame, mirrored; the other directions must clear the flip again.
// None leaves both frame and flip as they were.
void TMEnemySprite::showSpriteFrameWithDirection(GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
        case GLDirection::Right:
            setFrame(right_);
            break;
        case GLDirection::Up:
            setFrame(up_);
            break;
        case GLDirection::Down:
            setFrame(down_);
            break;
        default:
            return;
    }
    setFlippedX(direction == GLDirection::Left);
}

// Even slots start in the lower part of their side (0 to 2), odd slots in the upper part with the
// middle (3 to 6). The other coordinate is -1 or 7, one cell outside the grid. For r = 11, low is
// 2 and high is 3 + 3 = 6.
TMStepInfo TMEnemySprite::startStep(int slot, long r) {
    int low = int(r % 3), high = kCentre + int(r % 4);
    switch (slot) {
        case 0:
            return {-1, low};
        case 1:
            return {-1, high};
        case 2:
            return {kLast + 1, low};
        case 3:
            return {kLast + 1, high};
        case 4:
            return {low, -1};
        case 5:
            return {high, -1};
        case 6:
            return {low, kLast + 1};
        default:
            return {high, kLast + 1};
    }
}

void TMEnemySprite::searchStepPaths(std::vector<TMStepInfo>& path, std::vector<TMStepInfo>& found) {
    // Once a path is found, the calls still unwinding push one more cell, return here and pop it,
    // so the search ends without exploring further.
    if (!found.empty()) {
        return;
    }
    const TMStepInfo& at = path.back();
    int dr = sign(kCentre - at.row), dc = sign(kCentre - at.column);
    // Drawn anew at each cell, which makes the staircase random. On the centre's row or column one
    // of the two moves is (0, 0), and allowed() drops it.
    bool rowFirst = lrand48() % 2 != 0;
    const int moves[2][2] = {{rowFirst ? dr : 0, rowFirst ? 0 : dc}, {rowFirst ? 0 : dr, rowFirst ? dc : 0}};
    for (const auto& move : moves) {
        const TMStepInfo from = path.back();
        if (!allowed(from, move[0], move[1])) {
            continue;
        }
        path.push_back({from.row + move[0], from.column + move[1], directionOf(move[0], move[1])});
        if (path.back().row == kCentre && path.back().column == kCentre) {
            found = path;
        } else {
            searchStepPaths(path, found);
        }
        path.pop_back();
    }
}

std::vector<TMStepInfo> TMEnemySprite::generateStepPaths(int slot) {
    std::vector<TMStepInfo> path{startStep(slot, lrand48())};
    std::vector<TMStepInfo> found;
    searchStepPaths(path, found);
    if (found.empty()) {
        return found;
    }
    // Out again through the mirror of the way in: each mirrored cell is reached by the hop
    // that reached the cell after its original.
    for (size_t i = found.size() - 1; i-- > 0;) {
        found.push_back({kLast - found[i].row, kLast - found[i].column, found[i + 1].direction});
    }
    return found;
}

void TMEnemySprite::startJumpToCatchThePlayer() {
    if (path_.empty()) {
        return;
    }
    setPosition(TMGridGroup::getGridPoint(path_.front().pos()));
    letMeJumpHaHaHa();
    // The fade lasts as long as a hop, so the monster is fully visible when it lands on its first
    // grid cell.
    setOpacity(0);
    run(engine::fadeIn(kFadeTime));
}

// Needs a cell after index_; jumpUnitGridEnd sees to that by stopping at the last one. The depth
// is taken from the row being left, before index_ moves on, and the last hop fades the monster
// out.
void TMEnemySprite::letMeJumpHaHaHa() {
    // A cell below the grid would put the monster under the background.
    setGlobalZ(float(std::max(path_[size_t(index_)].row, 0)));
    ++index_;
    jumpWithDirection(path_[size_t(index_)].direction);
    if (index_ == int(path_.size()) - 1) {
        run(engine::fadeOut(kFadeTime));
    }
    scheduleOnce(
        "checkCatchingPlayer", [this](float) { checkCatchingPlayer(); }, kCatchCheck);
}

void TMEnemySprite::checkCatchingPlayer() {
    TMPlayerSprite* hero = TrueManGameLayer::instance->getPlayerSprite();
    GLPos target = path_[size_t(index_)].pos();
    // The hero's getCurPos is already its hop's target, so equal targets mean both will land on
    // one cell.
    if (hero->getCurPos() == target) {
        hero->hitOnGround();
    }
    if (!engine::check(index_ >= 1, "checkCatchingPlayer")) {
        return;
    }
    // A swap: the hero hops (3, 3) to (3, 4) while the monster hops (3, 4) to (3, 3). Their
    // targets differ, so the landing test above misses it.
    if (target == hero->getPrePos() && path_[size_t(index_ - 1)].pos() == hero->getCurPos()) {
        hero->hitOnAir();
    }
}

void TMEnemySprite::jumpUnitGridEnd() {
    if (index_ >= int(path_.size()) - 1) {
        TMEnemyGroup* group = TrueManGameLayer::instance->getEnmeyGroup();
        // The monster may be freed by its removal, so what follows uses only the local group
        // pointer.
        removeFromParent();
        group->minusEnemyCount();
        return;
    }
    letMeJumpHaHaHa();
}
