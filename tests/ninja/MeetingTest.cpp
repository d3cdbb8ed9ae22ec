// The colour game's meetings: a weaker enemy met from the left is knocked away for a point, a
// stronger one kills, an equal one takes the hero with it, and a weaker one let through under
// the hero kills; then the revival, which carries on the speed ramp at its own pace.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "tests/ninja/NinjaRun.h"

namespace {

constexpr const char* kHitSound = "sound_gl_huo01.mp3";
constexpr const char* kMissSound = "sound_la_fast.mp3";

// The first platform's first enemy, of `rank`, with its left edge `ahead` right of the hero's.
NIEnemy* placeEnemy(NinjaRun& run, int rank, float ahead) {
    NIStick* stick = run.stick(0);
    stick->resetStatus(stick->getSize(), 1);
    NIEnemy* enemy = stick->getEnemies().front();
    enemy->changeRank(rank);
    const engine::Rect hero = run.hero()->getWorldBoundBox(false);
    const float half = enemy->getWorldBoundBox(false).size.width / 2;
    const engine::Vec2 world(hero.minX() + ahead + half, stick->getWorldBoundBox().maxY());
    enemy->setPosition(enemy->parent()->convertToLocal(world));
    return enemy;
}

struct Meeting {
    int rank;
    bool airborne;  // high over the enemy, which passes just under the hero's left edge
    int score;
    bool heroDies, enemyDies;
};

TEST(NinjaMeetings, TheStrongerWinsAndAWeakerOneMayNotPassUnderneath) {
    const Meeting meetings[] = {
        {1, false, 1, false, true}, {2, false, 1, false, true}, {4, false, 0, true, false},
        {5, false, 0, true, false}, {3, false, 0, true, true},  {1, true, 0, true, false},
        {2, true, 0, true, false},  {4, true, 0, false, false}, {5, true, 0, false, false},
    };
    for (const Meeting& m : meetings) {
        NinjaRun run;
        if (m.airborne) {
            run.tap();
            run.game.frames(14);  // near the top of the rise, 150 above the platform
        }
        NIEnemy* enemy = placeEnemy(run, m.rank, m.airborne ? -5 : 40);
        run.game.frames(2);
        EXPECT_EQ(run.score(), m.score) << m.rank << " " << m.airborne;
        EXPECT_EQ(run.hero()->getDead(), m.heroDies) << m.rank << " " << m.airborne;
        EXPECT_EQ(enemy->getDead(), m.enemyDies) << m.rank << " " << m.airborne;
        EXPECT_EQ(run.played(kHitSound), m.enemyDies ? 1 : 0) << m.rank << " " << m.airborne;
        const bool missed = m.airborne && m.heroDies;
        EXPECT_EQ(run.hero()->getMissEnemy(), missed ? enemy : nullptr) << m.rank;
        EXPECT_EQ(run.played(kMissSound), missed ? 1 : 0) << m.rank;
    }
}

// A revived round speeds up as before it was lost.
TEST(NinjaRevival, TheSpeedRampGoesOnAtItsOwnPace) {
    NinjaRun run;
    engine::director().setTimeScale(1.2f);  // as deep into a round
    const float before = engine::director().timeScale();
    run.game.frames(30);
    const float rise = engine::director().timeScale() - before;
    ASSERT_GT(rise, 0);
    run.hero()->crash();
    run.game.frames(1);
    run.layer()->continueGame();
    const float resumed = engine::director().timeScale();
    run.game.frames(30);
    EXPECT_NEAR(engine::director().timeScale() - resumed, rise, rise * 0.05f);
    EXPECT_FALSE(run.hero()->getDead());
    EXPECT_NEAR(run.layer()->getStickGroup()->getTiedStick()->getWorldBoundBox().minX(),
                200 - 1080.0f / 3 - 650 * 1.2f * 0.5f, 20);
}

}  // namespace
