// The TwoRings hero on its own: laps, flights through the centre, power, the knock of a
// death and the trail that a knocked dot may draw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/GameApplication.h"
#include "Classes/scene/TwoRings/TRMotionStreak.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Swaps the home scene for an empty one that holds just the hero, so no ball, dot or layer
// interferes with its motion. The application is launched all the same, and two frames run at the
// end to let the director make the switch. The scene owns the hero; the pointer here is good while
// that scene is up.
struct HeroStage {
    HeroStage() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::switchTo(game, SceneType::Home);
        engine::Scene* scene = engine::Scene::create();
        hero = TRRoleDot::create();
        scene->addChild(hero);
        engine::director().replaceScene(scene);
        game.frames(2);
    }
    float radius() const { return (hero->position() - TRRingsNode::centre()).length(); }
    // Measured around the rings' centre and wrapped to the range from -pi to pi. Two neighbouring
    // places can therefore differ by nearly a full turn, such as 3.1 and -3.1, so the tests
    // compare positions by the cosine of the difference.
    float angle() const {
        engine::Vec2 from = hero->position() - TRRingsNode::centre();
        return std::atan2(from.y, from.x);
    }

    harness::Harness game;
    GameApplication application;
    TRRoleDot* hero = nullptr;
};

TEST(TwoRingsHero, FliesThroughTheCentreToTheFarSideOfTheOtherRingThenLaps) {
    HeroStage stage;
    EXPECT_NEAR(stage.hero->contentSize().height * stage.hero->scaleY(), 120, 0.01);
    stage.hero->flyToAnotherRingWithAngle(kPi / 2);
    EXPECT_TRUE(stage.hero->getMoving());
    // The flight takes 0.3 s; the extra frame lets its end be handled.
    stage.game.seconds(0.3f);
    stage.game.frames(1);
    EXPECT_FALSE(stage.hero->getMoving());
    EXPECT_NEAR(stage.radius(), 215, 0.5) << "the first flight goes to the top of the small ring";
    // A quarter of the 1.8 s lap, so the next take-off is from another place than the top.
    stage.game.seconds(0.45f);
    float before = stage.angle();
    stage.hero->flyToAnotherRing();
    // The ring changes at take-off, not on landing, and the shooting angle is the take-off angle
    // plus pi without wrapping.
    EXPECT_FALSE(stage.hero->getSmallCircle());
    EXPECT_NEAR(stage.hero->getCurShootAngle(), before + kPi, 0.001);
    stage.game.seconds(0.3f);
    stage.game.frames(1);
    EXPECT_NEAR(stage.radius(), 390, 1);
    float landed = stage.angle();
    EXPECT_NEAR(std::cos(landed - before), -1, 0.01) << "lands opposite its take-off";
    // After exactly one lap the hero must be back where it landed.
    stage.game.seconds(TRRoleDot::kLapTime);
    EXPECT_NEAR(std::cos(stage.angle() - landed), 1, 0.02) << "one lap every 1.8 s";
}

TEST(TwoRingsHero, PowerLastsEightSecondsAcrossTakeOffs) {
    HeroStage stage;
    stage.hero->runCircle(true);
    stage.hero->becomrePowerful();
    // The clock runs 1 + 6.5 = 7.5 s with the power still on and then to 8.1 s, just past its
    // eight. A take-off that restarted or ended the power would fail one of the two checks.
    stage.game.seconds(1);
    stage.hero->flyToAnotherRing();  // stops the lap, not the power
    stage.game.seconds(6.5f);
    EXPECT_TRUE(stage.hero->getPowerFul());
    stage.game.seconds(0.6f);
    EXPECT_FALSE(stage.hero->getPowerFul());
}

TEST(TwoRingsHero, ADeathKnocksItTwoThousandAwayAndOnlyOnce) {
    HeroStage stage;
    stage.hero->runCircle(true);
    stage.game.frames(1);
    engine::Vec2 at = stage.hero->position();
    stage.hero->hitByEnemy(0);
    // This one pushes the opposite way, so if it counted the hero would not end 2000 to the right.
    stage.hero->hitByEnemy(kPi);  // a second ball changes nothing
    EXPECT_TRUE(stage.hero->getDeaded());
    stage.game.seconds(1);
    EXPECT_NEAR(stage.hero->positionX() - at.x, 2000, 1);
    EXPECT_NEAR(stage.hero->positionY(), at.y, 1);
}

}  // namespace

namespace {

TEST(TwoRingsHero, ABlastIsASoftCopyThatSwellsAndGoes) {
    HeroStage stage;
    engine::Node* scene = stage.hero->parent();
    size_t before = scene->children().size();
    engine::Sprite* copy = stage.hero->getVagueSprite();
    EXPECT_NEAR(copy->contentSize().width * copy->scale(),
                stage.hero->contentSize().width * stage.hero->scale(), 0.01);
    // Taken off again so that the count below sees only the copy that the blast itself adds.
    copy->removeFromParent();
    stage.hero->runBlastEffect();
    EXPECT_EQ(scene->children().size(), before + 1);
    stage.game.seconds(0.3f);
    EXPECT_EQ(scene->children().size(), before);
}

}  // namespace

namespace {

TEST(TwoRingsHero, AKnockedDotWithoutATrailGoesItsWayAndOneWithATrailDrawsItBehind) {
    HeroStage stage;
    stage.hero->runCircle(true);
    stage.hero->start();
    stage.game.frames(1);
    stage.hero->hitByEnemy(0);
    // The trail's update is scheduled even though this hero never had a trail made, so it has to
    // cope with a null one.
    EXPECT_TRUE(stage.hero->isScheduled("updateForMotion"));
    EXPECT_EQ(stage.hero->getMotionStreak(), nullptr);
    engine::Vec2 at = stage.hero->position();
    stage.game.seconds(1);
    EXPECT_NEAR(stage.hero->positionX() - at.x, 2000, 1) << "no trail: the knock alone";

    TRRoleDot* other = TRRoleDot::create();
    stage.hero->parent()->addChild(other);
    other->initMotionStreak({0, 0, 0});
    // Holds the trail alive beyond setDead(), which makes the dot let go of it; without this the
    // last check could read a freed object.
    engine::Ref<TRMotionStreak> streak(other->getMotionStreak());
    ASSERT_TRUE(streak);
    EXPECT_FALSE(streak->isVisible());
    other->showHitOut(0, 1, false);
    // Six frames are 0.1 s of the knock, long enough to cover several times the 30 units between
    // points.
    stage.game.frames(6);
    EXPECT_GE(streak->pointCount(), 2u) << "the trail follows, a point per 30 units";
    stage.game.seconds(1);
    EXPECT_LE(streak->pointCount(), 1u) << "points fade after 0.1 s once the dot is at rest";
    other->setDead();
    EXPECT_EQ(other->getMotionStreak(), nullptr);
    EXPECT_EQ(streak->parent(), nullptr);
}

}  // namespace
