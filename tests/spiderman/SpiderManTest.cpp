// The SpiderMan cave over the whole application: its walls and their joins, the rock clipped to
// the bands outside the walls, the aim of a touch, and nothing that starts or ends a round.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GLScrollNode.h"
#include "Classes/scene/SpiderMan/DV5CurveWall.h"
#include "Classes/scene/SpiderMan/MD5CurveWallGroup.h"
#include "Classes/scene/SpiderMan/SpiderManGameLayer.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tests/support/GameEntry.h"

namespace {

// Starts the application, enters the cave from the home screen and gives the tests short paths to
// its nodes. The harness is declared before the application, so it is built first and destroyed
// last.
class SpiderManRun {
public:
    /// A window of half the design size, drawn pixel by pixel.
    explicit SpiderManRun(long seed = 1) : game(options(seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::SpiderMan);
        // Taken after the launch, so errors from loading are left out, while those from the first
        // two frames in the cave count.
        errors = engine::errorCount();
        game.frames(2);
    }
    static harness::Options options(long seed) {
        harness::Options o = harness::gameOptions(540, seed, 960);
        // Screenshots need real pixels, so drawing is switched on here.
        o.pixels = true;
        return o;
    }
    SpiderManGameLayer* layer() const { return SpiderManGameLayer::instance; }
    MD5CurveWallGroup* walls() const { return layer()->getCurveWallGroup(); }
    // An index past the end throws, and a child of another type gives null.
    DV5CurveWall* wall(size_t i) const {
        return dynamic_cast<DV5CurveWall*>(walls()->getInnerNode()->children().at(i));
    }

    harness::Harness game;
    GameApplication application;
    int errors = 0;
};

/// The colour at a design point, in a screenshot of half the design size.
std::array<int, 3> colourAt(const engine::Image& image, float x, float y) {
    // Image rows run downwards while design y runs upwards, so y is flipped. The point (20, 4)
    // becomes column 10 and row 960 - 1 - 2 = 957.
    const uint8_t* p = image.at(int(x / 2), image.height - 1 - int(y / 2));
    return {p[0], p[1], p[2]};
}

TEST(SpiderManCave, ThreeWallsJoinedEndToStartAboveTheScreen) {
    SpiderManRun run;
    ASSERT_NE(run.layer(), nullptr);
    EXPECT_EQ(run.walls()->parent(), run.layer()->getBaseScrollParent());
    ASSERT_EQ(run.walls()->getInnerNode()->children().size(), 3u);
    EXPECT_EQ(run.walls()->getWallCount(), 3);
    float top = 0;
    for (size_t i = 0; i < 3; ++i) {
        DV5CurveWall* wall = run.wall(i);
        ASSERT_NE(wall, nullptr);
        EXPECT_FLOAT_EQ(wall->position().y, top) << "each begins where the last ended";
        // The bounds fit four steps of 600 that lean at most 30 degrees from upright: the height
        // is 2400 when all are upright and 2400 * sin(60 degrees) = 2078.46 when all lean fully.
        EXPECT_GE(wall->getLength(), 4 * 600 * std::sin(std::numbers::pi_v<float> / 3) - 0.01f);
        EXPECT_LE(wall->getLength(), 4 * 600 + 0.01f);
        // Carries the running height forward, which is where the next wall must begin and, after
        // the loop, where the last point must be.
        top += wall->getLength();
    }
    EXPECT_NEAR(run.walls()->getLastPoint().y, top, 0.01f);
    float heading = run.walls()->getHeading();
    // The heading stays within 30 degrees of straight up, and the small addition allows for float
    // rounding.
    EXPECT_TRUE(std::abs(heading - std::numbers::pi_v<float> / 2) <= std::numbers::pi_v<float> / 6 + 1e-5f);
    run.game.seconds(5);
    EXPECT_EQ(run.walls()->getWallCount(), 3) << "nothing scrolls, so no wall is replaced";
    EXPECT_EQ(engine::errorCount(), run.errors);
}

TEST(SpiderManCave, RockOutsideTheWallsOnlyAndAMouthCentredOnTheScreen) {
    SpiderManRun run;
    engine::Image image = run.game.screenshot();
    auto rock = std::array<int, 3>{244, 244, 244};
    auto black = std::array<int, 3>{0, 0, 0};
    EXPECT_EQ(colourAt(image, 20, 4), rock) << "left of the left wall";
    EXPECT_EQ(colourAt(image, 1060, 4), rock) << "right of the right wall";
    EXPECT_NE(colourAt(image, 540, 4), rock) << "the cave between them shows the background";
    EXPECT_NE(colourAt(image, 200, 4), rock);
    EXPECT_NE(colourAt(image, 880, 4), rock);
    // The mouth: the outlines rise from x = 540 -/+ 375, their outer halves under the rock.
    EXPECT_EQ(colourAt(image, 540 - 375 + 3, 4), black);
    // The right outline is centred on 915. Three units inside, at 912, the black line shows, and
    // three units outside, at 918, the rock covers it. At half size these are columns 456 and 459.
    EXPECT_EQ(colourAt(image, 540 + 375 - 3, 4), black);
    EXPECT_EQ(colourAt(image, 540 + 375 + 3, 4), rock);
}

TEST(SpiderManCave, ATouchAimsFromTheAnchorAndNothingStartsOrEnds) {
    SpiderManRun run;
    // The three results place the anchor at (540, 100). A touch straight above gives a right angle
    // and one level to the right gives 0. The third is 300 to the left and 300 up, which gives 135
    // degrees.
    EXPECT_FLOAT_EQ(SpiderManGameLayer::aimAngle({540, 700}), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(SpiderManGameLayer::aimAngle({900, 100}), 0);
    EXPECT_NEAR(SpiderManGameLayer::aimAngle({240, 400}), 3 * std::numbers::pi_v<float> / 4, 1e-6f);
    run.game.tap(300, 900);
    run.game.seconds(3);
    // Three seconds after the tap, the round has not started, there is no score or guide, and the
    // scene is still the game.
    EXPECT_FALSE(run.layer()->getGameStart());
    EXPECT_EQ(run.layer()->getScoreNode(), nullptr);
    EXPECT_EQ(run.layer()->getGuideLayer(), nullptr);
    EXPECT_TRUE(harness::sceneIs(SceneType::Game));
    EXPECT_EQ(engine::errorCount(), run.errors);
}

}  // namespace
