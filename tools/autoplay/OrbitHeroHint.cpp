// The OrbitHero hint: everything runs down one spiral, the runner fastest, so it meets each
// item below it unless a tap lifts it a lap first, and a tap is open only while its lap
// began inside the outermost track. It plans the next nine seconds of taps over that line:
// the plan that eats the most chickens, soonest, meets no bone and keeps a tap open, low on
// the spiral.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Classes/scene/OrbitHero/OHItem.h"
#include "Classes/scene/OrbitHero/OHRunner.h"
#include "Classes/scene/OrbitHero/OHTracks.h"
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kSteps = 90;  // segments planned ahead
constexpr float kStepTime = float(kBeginFrames) / 60;
constexpr int kMostTaps = 14;
constexpr float kReach = 0.04f;       // laps along the spiral at which two boxes meet
constexpr float kBoneDanger = 0.25f;  // a bone this close below at the end of the plan
constexpr float kSwallowed = 0.05f;   // a lap that begins this close to the centre ends all
constexpr float kLapEnd = 0.02f;      // so close to the centre the lap is over
constexpr float kLastTrack = OHTracks::kOutermost - 0.5f;
constexpr float kDead = -1000;
constexpr float kSooner = 0.98f;  // a chicken eaten a segment later is worth this much
// Low on the spiral the bones below are soon swallowed, and the new ones come in far above.
constexpr float kLevel = 2.2f;
constexpr float kLevelWeight = 0.05f;  // a segment spent a lap away from it
constexpr float kLockedCost = 0.6f;    // a segment in which no tap is open

/// A place on the spiral in laps from its inner end, falling at a speed in laps a second.
struct Mover {
    float at, speed;
    bool bone;
    float when(float t) const { return at - speed * t; }
};

float lapsOf(const OHCircleBy& circle) {
    return (circle.getCurrentRadius() - OHTracks::radius(0)) / OHTracks::step();
}

class Planner {
public:
    explicit Planner(const OrbitHeroGameLayer& layer) {
        const OHCircleBy& circle = *layer.getRunner()->getCircle();
        at_ = lapsOf(circle);
        lapDone_ = circle.duration() > 0 ? circle.elapsed() / circle.duration() : 0;
        for (engine::Node* node : layer.getItemParent()->children()) {
            auto* item = static_cast<OHItem*>(node);
            OHCircleBy* spiral = item->getCircle();
            if (spiral && !spiral->isFinished() && spiral->duration() > 0) {
                items_.push_back(
                    {lapsOf(*spiral), 1 / spiral->duration(), item->getType() == OHItem::Type::Bone});
            }
        }
        for (auto& row : memo_) {
            row.fill(kUnknown);
        }
    }

    /// Whether the best plan begins with a tap.
    bool tapFirst() { return tapValue(0, 0) > advance(0, 0); }

private:
    static constexpr float kUnknown = -1e9f;
    static constexpr float kSpeed = 1 / OHRunner::kLapTime;

    float runnerAt(int step, int taps) const { return at_ + float(taps) - kSpeed * kStepTime * float(step); }
    /// Laps into the runner's lap: a new lap begins at each whole number.
    float lapAt(int step) const { return lapDone_ + kSpeed * kStepTime * float(step); }
    float lapStartTrack(int step, int taps) const {
        return runnerAt(step, taps) + (lapAt(step) - std::floor(lapAt(step)));
    }

    float best(int step, int taps) {
        if (step == kSteps) {
            return ending(taps);
        }
        float& known = memo_[size_t(step)][size_t(taps)];
        if (known == kUnknown) {
            known = std::max(advance(step, taps), tapValue(step, taps));
        }
        return known;
    }

    float tapValue(int step, int taps) {
        if (taps >= kMostTaps || lapStartTrack(step, taps) >= kLastTrack) {
            return kDead - 1;
        }
        return advance(step, taps + 1);
    }

    /// One segment without a tap, from the runner's place after this step's taps.
    float advance(int step, int taps) {
        const float from = runnerAt(step, taps), to = runnerAt(step + 1, taps);
        const float t0 = kStepTime * float(step), t1 = t0 + kStepTime;
        float value = 0;
        for (const Mover& item : items_) {
            if (from - item.when(t0) > -kReach && to - item.when(t1) < kReach && item.when(t1) > kSwallowed) {
                if (item.bone) {
                    return kDead;
                }
                value += std::pow(kSooner, float(step));
            }
        }
        // The lap that ends at the centre swallows the runner.
        if (to < kLapEnd || (std::floor(lapAt(step + 1)) > std::floor(lapAt(step)) && to <= kSwallowed)) {
            return kDead;
        }
        float cost = kLevelWeight * std::fabs(to - kLevel);
        if (lapStartTrack(step + 1, taps) >= kLastTrack) {
            cost += kLockedCost;  // no tap is open until the lap ends
        }
        return value - cost + best(step + 1, taps);
    }

    float ending(int taps) const {
        const float at = runnerAt(kSteps, taps), t = kStepTime * float(kSteps);
        for (const Mover& item : items_) {
            float below = at - item.when(t);
            if (item.bone && below > -kReach && below < kBoneDanger) {
                return kDead / 2;
            }
        }
        return 0;
    }

    float at_ = 0, lapDone_ = 0;
    std::vector<Mover> items_;
    std::array<std::array<float, kMostTaps + 1>, kSteps> memo_;
};

bool tapNow(const OrbitHeroGameLayer& layer) {
    const OHRunner* runner = layer.getRunner();
    if (!runner->getCircle() || !runner->canAddRadius() || runner->getGlRoleDead() || layer.getGamePause()) {
        return false;
    }
    return Planner(layer).tapFirst();
}

}  // namespace

void orbitHeroHint(std::vector<Move>& moves) {
    OrbitHeroGameLayer* layer = OrbitHeroGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart() || tapNow(*layer)) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
