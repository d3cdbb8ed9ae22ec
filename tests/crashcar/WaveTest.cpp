// The ninjas' waves, watched over 19 of them with the player out of reach: one entry per
// ninja per wave, also across a pause; the formations by phase; which waves change lanes;
// the speeds that build the formations; and lanes that follow the waves' draws.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numbers>

#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/PauseLayer.h"
#include "engine/actions/Flow.h"
#include "tests/crashcar/CrashCarRun.h"

namespace {

using Factors = std::array<float, 3>;

struct WaveSeen {
    std::array<int, 3> lane{}, preLane{};
    int linkType = 0;
    Factors factors{};  // once the pacer has entered
};

class WaveTest : public ::testing::Test {
protected:
    WaveTest() {
        run.start();
        run.parkPlayer();
    }

    CCCarSprite& enemy(int i) const { return *run.layer()->getEnemy(i); }

    /// One frame, noting each ninja's entries and what each wave set.
    void frame() {
        run.game.frames(1);
        CrashCarGameLayer* layer = run.layer();
        for (int i = 0; i < 3; ++i) {
            int index = enemy(i).getTrackAction()->getSegmentIndex();
            // Between the repeat's turns the index is -1 until the next update.
            if (index >= 0 && index != segment[size_t(i)]) {
                segment[size_t(i)] = index;
                ++entries[size_t(i)];
                expectHeadingForItsLane(enemy(i));
            }
        }
        WaveSeen& seen = waves[layer->getWave()];
        seen.linkType = layer->getCarsLinkType();
        for (int i = 0; i < 3; ++i) {
            seen.lane[size_t(i)] = enemy(i).getTrackType();
            seen.preLane[size_t(i)] = enemy(i).getPreTrackType();
            seen.factors[size_t(i)] = enemy(i).getSpeedAction()->factor();
        }
        int fewest = std::min({entries[0], entries[1], entries[2]});
        int most = std::max({entries[0], entries[1], entries[2]});
        ASSERT_LE(most - fewest, 1) << "wave " << layer->getWave();
        ASSERT_EQ(entries[0] + entries[1] + entries[2], layer->getEntryCount());
    }

    /// On entering a half circle a ninja heads for the lane its wave drew.
    static void expectHeadingForItsLane(const CCCarSprite& ninja) {
        const CarInfo& info = ninja.getCarInfo();
        float lane = ninja.getTrackType() == CCCarSprite::Inner ? info.innerRadius : info.outerRadius;
        EXPECT_FLOAT_EQ(ninja.getTrackAction()->getTargetRadius(), lane) << ninja.tag();
    }

    void runToWave(int last) {
        for (int n = 0; n < 60 * 60 && run.layer()->getWave() <= last; ++n) {
            frame();
            if (HasFatalFailure()) {
                return;
            }
        }
    }

    CrashCarRun run;
    std::array<int, 3> segment{-1, -1, -1}, entries{};
    std::map<int, WaveSeen> waves;
};

TEST_F(WaveTest, EachNinjaEntersOncePerWaveAcrossRepeatsAndAPause) {
    runToWave(2);
    engine::Ref<PauseLayer> pause = PauseLayer::create();
    pause->runEnter(EnterType::Immediately);
    const int held = run.layer()->getEntryCount();
    const engine::Vec2 at = enemy(0).position();
    for (int i = 0; i < 200; ++i) {
        frame();
    }
    EXPECT_EQ(run.layer()->getEntryCount(), held);
    EXPECT_EQ(enemy(0).position(), at);
    pause->resumeGame();
    pause->runLeave();
    runToWave(6);
    EXPECT_GE(run.layer()->getWave(), 7);
}

TEST_F(WaveTest, FormationsLanesAndSpeedsFollowTheWaves) {
    runToWave(19);
    ASSERT_FALSE(HasFatalFailure());
    const float L = std::numbers::pi_v<float> * run.layer()->getCarInfo().outerRadius;
    const std::map<int, Factors> retimed = {
        {6, {(L / 2 + 240) / L, 1, 1}},
        {12, {0.8f, (0.65f * L + 120) / L, 1}},
        {18, {(1.7f * L - 240) / L, (1.35f * L - 120) / L, 1}},
    };
    int changes = 0;
    for (int w = 0; w <= 19; ++w) {
        const WaveSeen& seen = waves.at(w);
        EXPECT_EQ(seen.linkType, w / 6 % 3) << w;
        for (int i = 0; i < 3; ++i) {
            bool changed = seen.lane[size_t(i)] != seen.preLane[size_t(i)];
            changes += changed;
            if (w % 6 == 0) {
                EXPECT_FALSE(changed) << "wave " << w << " ninja " << i;
            }
            if (w == 17) {
                EXPECT_EQ(seen.lane[size_t(i)], CCCarSprite::Outer) << i;
            }
            if (w < 6) {
                EXPECT_EQ(seen.lane[size_t(i)], seen.lane[0]) << "together, wave " << w;
            }
        }
        if (w >= 6 && w < 12) {
            EXPECT_EQ(seen.lane[1], seen.lane[2]) << "a pair, wave " << w;
        }
        Factors expected = retimed.count(w) ? retimed.at(w) : Factors{1, 1, 1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(seen.factors[size_t(i)], expected[size_t(i)], 1e-5) << w;
        }
    }
    EXPECT_GT(changes, 6) << "the draws change lanes";
}

}  // namespace
