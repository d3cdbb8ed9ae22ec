// The framework's five particle effects, played on nodes of a running scene.
#include "Classes/scene/SceneBase/ParticlePlayer.h"
#include "Classes/scene/SceneBase/ViewCacheManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/particles/ParticleFixture.h"

namespace {

// The order matters: the first test pairs entry i with files[i], and the drawing test turns i into
// a grid cell.
constexpr ParticleType kTypes[] = {ParticleType::ThornBlast, ParticleType::BallBlast,
                                   ParticleType::BallRailBlast, ParticleType::BallHitGround,
                                   ParticleType::BallFly};

/// Whether anything but the black ground shows within `radius` of a design point.
bool drawnNear(const engine::Image& shot, float x, float y, float radius) {
    // Steps of 4 design units are 2 pixels, so a radius of 60 samples 31 x 31 points of a square.
    // The whole square must lie inside the design, because nothing here clamps the lookup. Image
    // rows count from the top and design y from the bottom, hence the flip.
    for (float dx = -radius; dx <= radius; dx += 4) {
        for (float dy = -radius; dy <= radius; dy += 4) {
            const uint8_t* p = shot.at(int((x + dx) / 2), shot.height - 1 - int((y + dy) / 2));
            // The sum of red, green and blue runs to 765, so 60 passes over near-black ground but
            // catches even a dim particle.
            if (p[0] + p[1] + p[2] > 60) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

TEST_F(ParticleTest, EachTypeNamesItsFileAndAnyOtherNamesNone) {
    const char* files[] = {"tt_thorn_blast.plist", "sk_ball_blast.plist", "sk_ballrail_blast.plist",
                           "sk_ball_hitground.plist", "sk_ball_fly.plist"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ParticlePlayer::getParticleName(kTypes[i]), files[i]);
    }
    int errors = engine::errorCount();
    // The value 5 lies just past the last entry of kTypes; it must give an empty name and log
    // exactly one error.
    EXPECT_EQ(ParticlePlayer::getParticleName(ParticleType(5)), "");
    EXPECT_EQ(engine::errorCount(), errors + 1);
}

TEST_F(ParticleTest, AnEffectShowsAtItsScaleOnScreenWhateverItsParentsScale) {
    auto* outer = engine::Node::create();
    auto* parent = engine::Node::create();
    outer->setScale(4);
    parent->setScale(0.5f);
    outer->addChild(parent);
    scene->addChild(outer);
    engine::ParticleSystem* effect =
        ParticlePlayer::playParticle(parent, ParticleType::BallBlast, {30, 40}, 1, false);
    EXPECT_EQ(effect->parent(), parent);
    // The ancestors multiply to 4 x 0.5 = 2, so a requested scale of 1 is stored as 1 / 2. Undoing
    // the parent's scale alone would give 2. The position is not compensated and stays in the
    // parent's coordinates.
    EXPECT_FLOAT_EQ(effect->scale(), 0.5f);
    EXPECT_EQ(effect->position(), (engine::Vec2{30, 40}));
    EXPECT_TRUE(effect->isAutoRemoveOnFinish());
    EXPECT_GT(effect->duration(), 0);
    engine::ParticleSystem* endless = ParticlePlayer::playParticle(scene, ParticleType::BallFly, {}, 3, true);
    EXPECT_FLOAT_EQ(endless->scale(), 3);
    EXPECT_EQ(endless->duration(), engine::ParticleSystem::kForever);
}

TEST_F(ParticleTest, EveryEffectIsDrawnWhereItPlaysAndGoesWhenItHasFinished) {
    // The references keep the effects readable after they have left the scene, which the last loop
    // relies on.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    int errors = engine::errorCount();
    for (int i = 0; i < 5; ++i) {
        // Two columns 270 units wide and rows 320 high: i = 4 gives row 2, column 0, centred on
        // (135, 800). Centres are at least 270 apart, so the searched squares of radius 60 never
        // overlap.
        const int row = i / 2, column = i % 2;
        engine::Vec2 at{135 + 270 * float(column), 160 + 320 * float(row)};
        effects.emplace_back(ParticlePlayer::playParticle(scene, kTypes[i], at, 1, false));
    }
    EXPECT_EQ(engine::errorCount(), errors);  // every file was read
    h.frames(6);
    engine::Image shot = h.screenshot();
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(effects[i]->particleCount(), 0) << i;
        const int row = i / 2, column = i % 2;
        EXPECT_TRUE(drawnNear(shot, 135 + 270 * float(column), 160 + 320 * float(row), 60)) << i;
    }
    h.seconds(3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(effects[i]->isFinished()) << i;
        EXPECT_EQ(effects[i]->parent(), nullptr) << i;
    }
}

TEST_F(ParticleTest, AnEndlessEffectPlaysOnAndTheViewCacheHoldsNothing) {
    engine::ParticleSystem* trail =
        ParticlePlayer::playParticle(scene, ParticleType::BallFly, {270, 480}, 1, true);
    // Long past the 3 seconds by which the same effect, played once, has finished in the test
    // above.
    h.seconds(10);
    EXPECT_EQ(trail->parent(), scene);
    EXPECT_TRUE(trail->isActive());
    EXPECT_GT(trail->particleCount(), 0);

    ViewCacheManager cache;
    cache.load();
    EXPECT_EQ(cache.cached(), nullptr);
}
