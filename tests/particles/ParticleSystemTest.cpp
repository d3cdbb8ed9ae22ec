// The engine's particle emitter: its file, its births and deaths, free particles, drawing.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/particles/ParticleFixture.h"

using engine::ParticleSettings;
using engine::ParticleShape;
using engine::ParticleSystem;

namespace {

/// Forty particles born in half a second, living one second each, that do not move.
ParticleSettings burst() {
    // 80 a second for 0.5 s gives 40 births, well under the cap of 100. With no variance in life,
    // deaths follow births by exactly one second, which the timings in the tests below depend on.
    ParticleSettings s;
    s.maxParticles = 100;
    s.duration = 0.5f;
    s.rate = 80;
    s.life = {1, 0};
    return s;
}

}  // namespace

TEST_F(ParticleTest, AFileGivesItsSettingsAndLeavesTheRestAtTheirDefaults) {
    std::string path = testing::TempDir() + "effect.plist";
    // Numbers come both as integer and as real elements, and life is left out on purpose so that
    // its default can be checked.
    std::ofstream(path) << R"(<plist version="1.0"><dict>
        <key>maxParticles</key><integer>12</integer> <key>duration</key><real>0.25</real>
        <key>speed</key><real>300</real> <key>speedVariance</key><integer>40</integer>
        <key>gravityY</key><real>-900</real> <key>startColour</key><string>#ef5b4c</string>
        <key>endAlpha</key><real>0</real> <key>shape</key><string>shard</string>
        <key>free</key><true/> <key>additive</key><false/></dict></plist>)";
    auto s = engine::readParticleFile(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->maxParticles, 12);
    EXPECT_FLOAT_EQ(s->duration, 0.25f);
    EXPECT_FLOAT_EQ(s->speed.value, 300);
    EXPECT_FLOAT_EQ(s->speed.variance, 40);
    EXPECT_FLOAT_EQ(s->gravity.y, -900);
    EXPECT_NEAR(s->startColour.r, 0xef / 255.0, 1e-6);
    EXPECT_NEAR(s->startColour.b, 0x4c / 255.0, 1e-6);
    // The colour string carries no alpha, so the start stays opaque; endAlpha changes the end
    // colour only.
    EXPECT_FLOAT_EQ(s->startColour.a, 1);
    EXPECT_FLOAT_EQ(s->endColour.a, 0);
    EXPECT_EQ(s->shape, ParticleShape::Shard);
    EXPECT_TRUE(s->free);
    EXPECT_FALSE(s->additive);
    EXPECT_FLOAT_EQ(s->life.value, ParticleSettings{}.life.value);
    std::remove(path.c_str());

    int errors = engine::errorCount();
    // A missing file still yields an emitter that can be added and run: it logs one error, bears
    // nothing and counts as finished.
    ParticleSystem* none = ParticleSystem::create("no_such_effect.plist");
    EXPECT_EQ(engine::errorCount(), errors + 1);
    scene->addChild(none);
    h.frames(5);
    EXPECT_EQ(none->particleCount(), 0);
    EXPECT_TRUE(none->isFinished());
}

TEST_F(ParticleTest, ItEmitsForItsDurationAndFinishesWhenTheLastParticleDies) {
    ParticleSystem* particles = ParticleSystem::create(burst());
    particles->setAutoRemoveOnFinish(true);
    // Finishing takes the emitter out of the scene, so this reference keeps it alive for the
    // checks that follow.
    engine::Ref<ParticleSystem> keep(particles);
    engine::Ref<ParticleSystem> waiting(ParticleSystem::create(burst()));
    h.frames(10);
    EXPECT_EQ(waiting->particleCount(), 0);  // nothing is born before it runs
    scene->addChild(particles);
    h.seconds(0.5f);
    EXPECT_EQ(particles->particleCount(), 40);
    // Active means still emitting: it turns false at 0.5 s although all 40 particles are alive.
    // Finished also needs the last of them to be dead.
    EXPECT_FALSE(particles->isActive());
    h.seconds(0.5f);  // the first-born have lived their second
    EXPECT_LT(particles->particleCount(), 40);
    EXPECT_GT(particles->particleCount(), 0);
    // Now at 1.45 s: the last-born, from close to the 0.5 s mark, live until about 1.5 s, so the
    // emitter must still be in the scene.
    h.seconds(0.45f);
    EXPECT_EQ(particles->parent(), scene);
    h.seconds(0.05f);
    EXPECT_TRUE(particles->isFinished());
    EXPECT_EQ(particles->parent(), nullptr);
}

TEST_F(ParticleTest, AnEndlessEmitterKeepsItsNumberAliveAndStopsOnlyWhenTold) {
    ParticleSettings s = burst();
    // At 80 births a second and one second of life, 80 would be alive at once, so the cap of 30 is
    // what limits them, from about 0.375 s on.
    s.maxParticles = 30;
    s.duration = ParticleSystem::kForever;
    ParticleSystem* particles = ParticleSystem::create(s);
    scene->addChild(particles);
    h.seconds(5);
    EXPECT_TRUE(particles->isActive());
    EXPECT_NEAR(particles->particleCount(), 30, 1);  // the cap holds; the dead are replaced a frame later
    // Stopping ends the births only; the living particles run out their second, hence the wait of
    // 1.1 s.
    particles->stopSystem();
    h.seconds(1.1f);
    EXPECT_TRUE(particles->isFinished());
    EXPECT_EQ(particles->parent(), scene);  // it was not asked to go
    particles->resetSystem();
    h.seconds(0.1f);
    EXPECT_GT(particles->particleCount(), 0);
}

TEST_F(ParticleTest, FreeParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    ParticleSettings s = burst();
    s.startSize = s.endSize = {20, 0};
    s.startColour = s.endColour = {1, 0, 0, 1};
    s.shape = ParticleShape::Dot;
    // Both passes run the same steps, and only the place where red is expected swaps: the old one
    // for free particles, the new one for the others.
    for (bool free : {false, true}) {
        s.free = free;
        ParticleSystem* particles = ParticleSystem::create(s);
        particles->setPosition(100, 480);
        scene->addChild(particles);
        h.seconds(0.3f);
        // No frames are run between the move and the screenshot, so a free emitter has not yet
        // borne particles at the new place.
        particles->setPosition(400, 480);
        engine::Image shot = h.screenshot();
        EXPECT_EQ(at(shot, 100, 480)[0] > 200, free) << free;
        EXPECT_EQ(at(shot, 400, 480)[0] > 200, !free) << free;
        // Without this the first pass's particles, drawn at 400, would fail the second pass's
        // check there.
        particles->removeFromParent();
    }
}

TEST_F(ParticleTest, ParticlesAreDrawnTintedWithTheirInkRimAtTheEmittersScale) {
    ParticleSettings s = burst();
    // Scaled by 2, the radius is 100 units: the probe at 88 falls on the rim and the one at 110
    // beyond the edge.
    s.startSize = s.endSize = {100, 0};
    s.startColour = s.endColour = {76 / 255.0f, 194 / 255.0f, 174 / 255.0f, 1};  // teal
    ParticleSystem* particles = ParticleSystem::create(s);
    particles->setPosition(270, 480);
    particles->setScale(2);  // 200 units across on screen
    scene->addChild(particles);
    h.frames(2);
    engine::Image shot = h.screenshot();
    const uint8_t* middle = at(shot, 270, 480);
    EXPECT_NEAR(middle[0], 76, 3);
    EXPECT_NEAR(middle[1], 194, 3);
    EXPECT_NEAR(middle[2], 174, 3);
    const uint8_t* rim = at(shot, 270 + 88, 480);  // just inside the edge of the disc
    // Green is the strongest channel of the tint at 194, so a value under 80 can only be the dark
    // rim, not the fill.
    EXPECT_LT(rim[1], 80);
    EXPECT_LT(at(shot, 270 + 110, 480)[1], 10);  // outside it, the black ground
    EXPECT_GT(h.drawFrame(), 0);
}

TEST_F(ParticleTest, EveryShapeShowsWhiteInTheMiddleAndNothingInItsCorners) {
    const ParticleShape shapes[] = {ParticleShape::Dot, ParticleShape::Disc, ParticleShape::Shard,
                                    ParticleShape::Diamond};
    ParticleSettings s = burst();
    // The half size is 60, so a probe 56 out on both axes is inside the particle's square but
    // about 79 from its centre, outside even a full disc.
    s.startSize = s.endSize = {120, 0};
    for (int i = 0; i < 4; ++i) {
        s.shape = shapes[i];
        ParticleSystem* particles = ParticleSystem::create(s);
        const int row = i / 2, column = i % 2;
        // One particle system to each quarter of the design, so i = 3 sits at (405, 720) and no
        // shape reaches another's probes.
        particles->setPosition(135 + 270 * float(column), 240 + 480 * float(row));
        scene->addChild(particles);
    }
    h.frames(2);
    engine::Image shot = h.screenshot();
    for (int i = 0; i < 4; ++i) {
        const int row = i / 2, column = i % 2;
        float x = 135 + 270 * float(column), y = 240 + 480 * float(row);
        EXPECT_GT(at(shot, x, y)[1], 240) << i;
        EXPECT_LT(at(shot, x + 56, y + 56)[1], 10) << i;
        EXPECT_LT(at(shot, x - 56, y - 56)[1], 10) << i;
    }
    // Asking twice for a shape must give the same texture, not a new one each time.
    EXPECT_EQ(engine::particleTexture(ParticleShape::Disc), engine::particleTexture(ParticleShape::Disc));
}

TEST_F(ParticleTest, ParticlesTakeNoNumbersFromTheGamesGenerator) {
    engine::seedRandom(7);
    // The first number after seeding is noted, then the seed is set again. Had the births in the
    // ten frames drawn from this sequence, the next number would differ, and playing an effect
    // would change what a given seed produces.
    long expected = lrand48();
    engine::seedRandom(7);
    scene->addChild(ParticleSystem::create(burst()));
    h.frames(10);
    EXPECT_EQ(lrand48(), expected);
}
