/*
 * Chooses the type of each new cube by weighted chance, bent by rules that look back at recent
 * choices and ahead at coming indices. Each choice is recorded, then used to forbid or force types
 * further up, and later calls consult those notes before drawing. The rules limit runs of thorns,
 * space out the springs and pair some springs with a tall thorn. Calls must follow the cube count,
 * one per index.
 */
#include "Classes/scene/TwoThree/TTCubeTypeGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace {

// Each row is a type, its weight and its lowest index. The weights add up to 57; a tall thorn
// weighs 0, so it is never drawn and comes only by being forced.
constexpr TTCubeTypeInfo kTable[] = {
    {TTCubeType::Normal, 40, 1},
    {TTCubeType::Kill, 15, 1},
    {TTCubeType::Twice, 2, 40},
    {TTCubeType::SuperKill, 0, 40},
};

constexpr int kTwiceGap = 7;        // no second Twice within this many cubes
constexpr int kBigTwiceReach = 11;  // nor, after one with a tall thorn, within this many

}  // namespace

TTCubeTypeGenerator::TTCubeTypeGenerator(std::function<int()> count)
    : count_(std::move(count)), table_(std::begin(kTable), std::end(kTable)) {
    for (const TTCubeTypeInfo& info : table_) {
        totalWeight_ += info.weight;
    }
}

// An index with no record, even a negative one, counts as Normal, so the rules can look back past
// the start.
TTCubeType TTCubeTypeGenerator::chosenType(int index) const {
    auto found = chosen_.find(index);
    return found == chosen_.end() ? TTCubeType::Normal : found->second;
}

bool TTCubeTypeGenerator::isForced(int index, TTCubeType type) const {
    auto found = forced_.find(index);
    return found != forced_.end() && found->second == type;
}

const TTCubeTypeInfo& TTCubeTypeGenerator::getCubeTypeInfo(TTCubeType type) const {
    for (const TTCubeTypeInfo& info : table_) {
        if (info.type == type) {
            return info;
        }
    }
    engine::check(false, "no table entry for the cube type");
    return table_.front();
}

// Walks the running sum until it passes r: 0 to 39 gives Normal, 40 to 54 Kill, 55 and 56 Twice.
TTCubeType TTCubeTypeGenerator::getRandCubeTypeWithWeight() const {
    int r = int(lrand48() % totalWeight_);
    int sum = 0;
    for (const TTCubeTypeInfo& info : table_) {
        sum += info.weight;
        if (sum > r) {
            return info.type;
        }
    }
    engine::check(false, "no cube type drawn");
    return TTCubeType::Normal;
}

bool TTCubeTypeGenerator::isAllowed(TTCubeType type) const {
    if (index() < getCubeTypeInfo(type).minIndex) {
        return false;
    }
    auto found = notAllowed_.find(index());
    return found == notAllowed_.end() ||
           std::find(found->second.begin(), found->second.end(), type) == found->second.end();
}

// One forced type per index: a later call replaces an earlier one. Forbidden types pile up
// instead.
void TTCubeTypeGenerator::pushLimitedType(int index, TTCubeType type) {
    forced_[index] = type;
}

void TTCubeTypeGenerator::pushNowAllowedTypes(int index, TTCubeType type) {
    notAllowed_[index].push_back(type);
}

void TTCubeTypeGenerator::forbid(int from, int to, TTCubeType type) {
    for (int i = from; i <= to; ++i) {
        pushNowAllowedTypes(i, type);
    }
}

// bigTwice is only ever raised here, so the caller must pass it in as false.
TTCubeType TTCubeTypeGenerator::getRandCubeType(bool& bigTwice) {
    int n = index();
    if (n <= kPlainStart) {
        chosen_[n] = TTCubeType::Normal;
        return TTCubeType::Normal;
    }
    TTCubeType type = TTCubeType::Normal;
    bool picked = false;
    if (auto found = forced_.find(n); found != forced_.end()) {
        // A ban outranks a forced type: the forced entry is dropped and the cube is drawn by
        // chance.
        if (isAllowed(found->second)) {
            type = found->second;
            // A tall thorn makes sense only with its spring the set distance below; otherwise the
            // cube turns plain.
            if (type == TTCubeType::SuperKill && chosenType(n - kSuperKillAfter) != TTCubeType::Twice) {
                type = TTCubeType::Normal;
            }
            picked = true;
        } else {
            forced_.erase(found);
        }
    }
    // Redraws until a type is allowed. The rules below forbid only Twice and Kill, so Normal
    // remains to end the loop.
    while (!picked) {
        type = getRandCubeTypeWithWeight();
        picked = isAllowed(type);
    }
    // Recorded before the rules run, since they count this cube too.
    chosen_[n] = type;
    refreshNotAllowedTypes(type, bigTwice);
    return type;
}

void TTCubeTypeGenerator::refreshNotAllowedTypes(TTCubeType type, bool& bigTwice) {
    int n = index();
    bool killBefore = chosenType(n - 1) == TTCubeType::Kill;
    // Up to kTwoThornsUpTo, two thorns in a row bar a third; beyond it, three in a row bar a
    // fourth.
    if (type == TTCubeType::Kill && killBefore &&
        (n <= kTwoThornsUpTo || chosenType(n - 2) == TTCubeType::Kill)) {
        pushNowAllowedTypes(n + 1, TTCubeType::Kill);
    }
    if (type == TTCubeType::Twice) {
        // A spring at 50 bars another from 51 to 57.
        forbid(n + 1, n + kTwiceGap, TTCubeType::Twice);
    }
    int kills = 0, twices = 0, twiceAt = -1;
    for (int i = n - 3; i <= n; ++i) {
        TTCubeType t = chosenType(i);
        kills += t == TTCubeType::Kill;
        if (t == TTCubeType::Twice) {
            ++twices;
            twiceAt = i;
        }
    }
    // Three thorns and one spring among the last four cubes: the cube a doubled jump above that
    // spring may be neither thorn nor spring.
    if (kills == 3 && twices == 1) {
        forbid(twiceAt + kDoubledJump, twiceAt + kDoubledJump, TTCubeType::Twice);
        forbid(twiceAt + kDoubledJump, twiceAt + kDoubledJump, TTCubeType::Kill);
    }
    if (type != TTCubeType::Twice) {
        return;
    }
    // Two springs in five come without a tall thorn, and a third of those try to force a thorn at
    // kDoubledJump.
    if (lrand48() % 5 < 2) {
        if (lrand48() % 3 == 0) {
            pushLimitedType(n + kDoubledJump, TTCubeType::Kill);
        }
        return;
    }
    bigTwice = true;
    pushLimitedType(n + kSuperKillAfter, TTCubeType::SuperKill);
    // The two ranges step over the tall thorn's own index, which is already forced. After a spring
    // at 50 the ban reaches 61 instead of 57.
    forbid(n + 1, n + kSuperKillAfter - 1, TTCubeType::Twice);
    forbid(n + kSuperKillAfter + 1, n + kBigTwiceReach, TTCubeType::Twice);
    forbid(n + kDoubledJump, n + kDoubledJump, TTCubeType::Twice);
    forbid(n + kDoubledJump, n + kDoubledJump, TTCubeType::Kill);
}
