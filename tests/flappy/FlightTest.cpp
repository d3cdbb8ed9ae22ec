// The flying hero: the first tap, reversing with a brake, the zero-length brake, and the
// deaths at the thorn strips that end the round.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/flappy/FlappyRun.h"

namespace {

TEST(FlappyFlight, TheCardsTapStartsTheGameAndSendsTheHeroDown) {
    FlappyRun run;
    run.game.frames(30);
    float start = run.hero()->positionY();
    EXPECT_FLOAT_EQ(start, run.height() / 2 + 200);
    EXPECT_FALSE(run.layer()->getGameStart()) << "nothing moves before the first tap";
    // One tap does both jobs: it starts the game and gives the first change of direction, which
    // from rest is down.
    run.game.tap(run.width() / 2, run.height() / 2);
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_EQ(run.hero()->getDirection(), FLRoleSprite::Down);
    EXPECT_EQ(run.effectCount("sound_gl_fly01.mp3"), 1);
    run.game.frames(10);
    EXPECT_LT(run.hero()->positionY(), start);
    EXPECT_FLOAT_EQ(run.hero()->positionX(), 200);
}

TEST(FlappyFlight, ANeverReversedFlightDiesAtTheStripAndTheRoundEndsOnce) {
    for (bool up : {false, true}) {
        FlappyRun run;
        int errors = engine::errorCount();
        run.startStill();
        // The first change sends the hero down. With up set, the second follows before a frame has
        // run, so there is no speed to brake and the climb must start at once.
        run.hero()->changeFlyDirection();
        if (up) {
            run.hero()->changeFlyDirection();  // from rest: a brake of no length
        }
        int frames = 0;
        while (!run.hero()->getDead() && frames < 120) {
            run.game.frames(1);
            ++frames;
        }
        ASSERT_TRUE(run.hero()->getDead()) << up;
        float y = run.hero()->positionY();
        // A brake of no length could divide by zero, and the resulting NaN would show up in the
        // height.
        EXPECT_TRUE(std::isfinite(y));
        if (up) {
            EXPECT_GT(y, run.height() - 200);
        } else {
            EXPECT_LT(y, 200 + 100 + 120);
            EXPECT_GT(y, 200);
        }
        EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2) << "the crash sound, once";
        EXPECT_TRUE(run.layer()->getGamePause());
        // Hands the dead hero one more contact by hand, since a body may touch several thorns in
        // one fall.
        run.layer()->dealWithPhysicsNode(run.hero(), run.layer()->getThornList());
        EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2) << "a contact after death changes nothing";
        int fall = 0;
        while (!run.gameOver() && fall < 120) {
            run.game.frames(1);
            ++fall;
        }
        EXPECT_TRUE(run.gameOver());
        // 0.85 s at 60 frames a second is 51 frames. The upper limit leaves five more for the
        // change of scene.
        EXPECT_GE(fall, 51) << "0.75 s of fall, then 0.1 s";
        EXPECT_LE(fall, 56);
        EXPECT_EQ(engine::errorCount(), errors);
    }
}

TEST(FlappyFlight, AReversalBrakesTheFlightAndIgnoresTapsWhileBraking) {
    FlappyRun run;
    run.startStill();
    run.hero()->changeFlyDirection();
    // Flies for 0.4 s first, so that there is a speed to brake from.
    run.game.frames(24);
    VKMoveVarBy* down = run.hero()->getMainMove();
    ASSERT_NE(down, nullptr);
    // Both values are taken before the reversal, because they set the length and the distance of
    // the brake that replaces this move.
    float speed = down->getCurVelocity(), time = down->getCurDuration();
    EXPECT_GT(speed, 0) << "the speed is unsigned";
    float before = run.hero()->positionY();
    run.hero()->changeFlyDirection();
    EXPECT_EQ(run.hero()->getDirection(), FLRoleSprite::Up);
    EXPECT_TRUE(run.hero()->getBraking());
    run.hero()->changeFlyDirection();
    EXPECT_EQ(run.hero()->getDirection(), FLRoleSprite::Up) << "a tap during the brake does nothing";
    // The brake lasts a quarter of the time flown: 0.4 s of flight gives 0.1 s, or about 6 frames.
    // Rounding up below makes sure it is over when the flag is read.
    float brakeTime = time / 4;
    run.game.frames(int(std::ceil(brakeTime * 60)));
    EXPECT_FALSE(run.hero()->getBraking());
    // The brake goes on down by v / 2 x its time before the climb.
    EXPECT_NEAR(run.hero()->positionY(), before - speed / 2 * brakeTime, 15);
    // Twenty frames of climb must bring the hero above the lowest point of the brake.
    run.game.frames(20);
    EXPECT_GT(run.hero()->positionY(), before - speed / 2 * brakeTime);
}

TEST(FlappyFlight, AMoveOfNoLengthMovesNothingAndEndsAtOnce) {
    harness::Harness game;
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    // With a duration and speeds of zero, both getters must answer 0 even before the move has run.
    engine::Ref<VKMoveVarBy> move = VKMoveVarBy::create(0, {0, 0}, VarType::Decelerate);
    EXPECT_EQ(move->getCurDuration(), 0);
    EXPECT_EQ(move->getCurVelocity(), 0);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    game.run(scene);
    node->run(move.get());
    game.frames(2);
    EXPECT_TRUE(move->isDone());
    // An exact comparison: a NaN from a division by the zero duration would fail it, as would the
    // smallest shift.
    EXPECT_EQ(node->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(move->getCurVelocity(), 0);
}

}  // namespace
