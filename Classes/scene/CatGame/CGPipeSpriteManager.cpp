/*
 * Decides which tube kind comes next and builds it. The constructor lays out twenty kinds in a
 * fixed order, and createRand walks that list by tube number, reshuffling it and setting the
 * engine's time scale whenever a new cycle begins. The shuffles work in place on the single
 * instance's list, so its band limits depend on the order in which the constructor filled it.
 */
#include "Classes/scene/CatGame/CGPipeSpriteManager.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "Classes/scene/CatGame/CGPipeKinds.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kCycle = 20;
constexpr float kFirstScale = 0.9f, kScaleStep = 0.2f, kTopScale = 1.5f;

struct KindRow {
    int kind;
    CGPipeSprite* (*make)();
};

template <class T>
CGPipeSprite* make() {
    return T::create();
}

// Kinds 1 and 17 to 20 can be built by create but are not in the constructor's list, so createRand
// does not pick them.
constexpr KindRow kKinds[] = {
    {1, make<CGPipeSpriteA>},      {2, make<CGPipeSpriteB>},      {3, make<CGPipeSpriteC>},
    {4, make<CGPipeSpriteD>},      {5, make<CGPipeSpriteE>},      {6, make<CGPipeSpriteF>},
    {7, make<CGPipeSpriteG>},      {8, make<CGPipeSpriteH>},      {9, make<CGPipeSpriteI>},
    {10, make<CGPipeSpriteJ>},     {11, make<CGPipeSpriteK>},     {12, make<CGPipeSpriteL>},
    {13, make<CGPipeSpriteM>},     {14, make<CGPipeSpriteN>},     {15, make<CGPipeSprite15>},
    {16, make<CGPipeSprite16>},    {17, make<CGPipeSprite17>},    {18, make<CGPipeSprite18>},
    {19, make<CGPipeSprite19>},    {20, make<CGPipeSprite20>},    {1001, make<CGPipeSpriteB01>},
    {1002, make<CGPipeSpriteB02>}, {1003, make<CGPipeSpriteB03>}, {1004, make<CGPipeSpriteB04>},
    {1005, make<CGPipeSpriteB05>},
};

/// The shuffle of the standard library over the C library's 48-bit generator.
struct Rand48Source {
    using result_type = unsigned long;
    // std::shuffle relies on these being the true bounds of the generator; lrand48 yields 0 to
    // 2^31 - 1.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0x7fffffffUL; }
    result_type operator()() { return result_type(lrand48()); }
};

}  // namespace

CGPipeSpriteManager* CGPipeSpriteManager::getInstance() {
    return singleton::firstUse<CGPipeSpriteManager>([] { return new CGPipeSpriteManager(); });
}

// The list must hold at least kCycle entries, as createRand indexes it up to 19. Fifteen kinds of
// weight 2 and five of weight 1 make a sum of 35.
CGPipeSpriteManager::CGPipeSpriteManager() {
    for (int kind = 2; kind <= 16; ++kind) {
        infos_.push_back({kind, 2, 0});
    }
    for (int kind = 1001; kind <= 1005; ++kind) {
        infos_.push_back({kind, 1, 0});
    }
    for (const CGPipeInfo& info : infos_) {
        weightSum_ += info.weight;
    }
}

CGPipeSprite* CGPipeSpriteManager::create(int kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            CGPipeSprite* tube = row.make();
            check(tube != nullptr, "create");
            return tube;
        }
    }
    check(false, "create");
    return nullptr;
}

// Tubes 1 to 20 run at 0.9, 21 to 40 at 1.1, 41 to 60 at 1.3, and from 61 on the speed stays at
// 1.5.
float CGPipeSpriteManager::timeScaleFor(int n) {
    const int steps = (n - 1) / kCycle;  // one step per whole cycle
    return std::min(kFirstScale + kScaleStep * float(steps), kTopScale);
}

// `n` must be at least 1, since 0 would give a negative index. Numbers should be asked for in
// order, so that a cycle shows each listed kind once between two shuffles.
CGPipeSprite* CGPipeSpriteManager::createRand(int n) {
    int i = n - 1;
    if (i % kCycle == 0) {
        refreshData();
        director().setTimeScale(timeScaleFor(n));
    }
    lastKind_ = infos_[size_t(i % kCycle)].kind;
    return create(lastKind_);
}

// Entry 0 stays put, so each cycle opens with kind 2. Entries 1 to 4 hold kinds 3 to 6, entries 5
// to 12 kinds 7 to 14, and the rest 15, 16 and 1001 to 1005; no kind leaves its band.
void CGPipeSpriteManager::refreshData() {
    Rand48Source source;
    std::shuffle(infos_.begin() + 1, infos_.begin() + 5, source);
    std::shuffle(infos_.begin() + 5, infos_.begin() + 13, source);
    std::shuffle(infos_.begin() + 13, infos_.begin() + 20, source);
}

// The draw is 0 to 34 and falls to the first entry whose running sum exceeds it. In the unshuffled
// list a draw of 3 passes kind 2 (sum 2) and stops at kind 3 (sum 4). Shuffling does not change
// the odds.
int CGPipeSpriteManager::getRandTypeByWeight() {
    long draw = lrand48() % weightSum_;
    long running = 0;
    for (const CGPipeInfo& info : infos_) {
        running += info.weight;
        if (running > draw) {
            return info.kind;
        }
    }
    check(false, "getRandTypeByWeight");
    return 0;
}
