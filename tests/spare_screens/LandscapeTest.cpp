/*
 * Checks the star backgrounds and the shooting stars by building the real views in a running scene
 * and reading their node trees. The horizontal, vertical and two-dimensional views hold star
 * fields on a moving strip, and the tests compare cell sizes, spacing, opacity and travel with
 * values worked out for a 1080 by 1920 window. Time passes only through the fixture's game, so a
 * test must run frames before it reads anything animated. Geometry is compared exactly or nearly,
 * while random scale and placement are only held to ranges.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GLFlyStarNode.h"
#include "Classes/scene/SceneBase/GLLandscapeView.h"
#include "Classes/view/ScrollImage.h"
#include "Classes/view/ScrollImage2D.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/spare_screens/SpareFixture.h"
#include "tests/support/Shown.h"

namespace {

using LandscapeTest = SpareTest;

// Searches only below the given view, so two views in one scene keep separate counts. Callers
// index the result and so depend on the order in which allOf lists the fields.
std::vector<GLGlobalView*> fields(GLLandscapeViewBase* view) {
    return allOf<GLGlobalView>(view);
}

TEST_F(LandscapeTest, StarsAreTheGamesOwnOnlyInTheGameScene) {
    EXPECT_EQ(GLLandscapeViewBase::getStarName(GameType::Flappy), "or_star_");
    SceneManager::getInstance()->gotoScene(SceneType::Game);  // the type changes at once
    // The prefix is read from the game table rather than written out, so the test holds whatever
    // code the game is given.
    std::string code = GameInfoManager::getInstance()->gameInfos[GameType::Flappy].code;
    EXPECT_EQ(GLLandscapeViewBase::getStarName(GameType::Flappy), code + "_star_");
}

TEST_F(LandscapeTest, TheHorizontalViewLaysThreeFieldsOfNineTwinklingStarsAboveTheBottom) {
    GLLandscapeViewHorizontal* view = add(GLLandscapeViewHorizontal::create(200, 0));
    game.frames(1);
    std::vector<GLGlobalView*> pieces = fields(view);
    ASSERT_EQ(pieces.size(), 3u);
    for (GLGlobalView* piece : pieces) {
        // Three columns share the width, 1080 / 3 = 360, and three rows share what is left above
        // the 200 passed to create, (1920 - 200) / 3 = 573.33.
        EXPECT_NEAR(piece->getCellSize().width, 360, 0.01f);
        EXPECT_NEAR(piece->getCellSize().height, 1720.0f / 3, 0.01f);
        EXPECT_EQ(piece->getSprites().size(), 9u);
        for (const auto& star : piece->getSprites()) {
            EXPECT_EQ(harness::frameName(star.get()), "or_star_1.png");
            EXPECT_GE(star->scale(), 0.1f);
            EXPECT_LT(star->scale(), 0.4f);
            EXPECT_EQ(star->opacity(), 255);
        }
        EXPECT_GE(piece->getCellCentres().front().y, 200);
    }
    auto* strip = dynamic_cast<ScrollImage*>(view->getStrip());
    ASSERT_NE(strip, nullptr);
    // Neighbouring fields lie exactly one window width apart, so they meet without a gap or an
    // overlap.
    EXPECT_FLOAT_EQ(pieces[1]->positionX() - pieces[0]->positionX(), 1080);
    // Every star has dimmed within 2 + 5 + 1 seconds of being placed.
    std::map<engine::Sprite*, int> darkest;
    // This takes 80 samples, six frames apart. A sample can miss a star's darkest frame, which the
    // limit of 60 below leaves room for.
    for (int frame = 0; frame < 8 * 60; frame += 6) {
        game.frames(6);
        for (GLGlobalView* piece : pieces) {
            for (const auto& star : piece->getSprites()) {
                // emplace inserts 255 only the first time a star is seen and otherwise returns the
                // existing entry, so low refers to that star's running minimum in both cases.
                int& low = darkest.emplace(star.get(), 255).first->second;
                low = std::min(low, int(star->opacity()));
            }
        }
    }
    // Three fields of nine stars give 27. The keys are sprite pointers, so this also expects the
    // views to reuse their sprites rather than create new ones while twinkling.
    ASSERT_EQ(darkest.size(), 27u);
    for (const auto& [star, opacity] : darkest) {
        EXPECT_LT(opacity, 60);
    }
}

TEST_F(LandscapeTest, VerticalAndTwoDimensionalViewsTileTheWindow) {
    GLLandscapeViewVertical* vertical = add(GLLandscapeViewVertical::create());
    ASSERT_EQ(fields(vertical).size(), 3u);
    EXPECT_NEAR(fields(vertical)[0]->getCellSize().width, 360, 0.01f);  // 3 columns of 300 or more
    EXPECT_NEAR(fields(vertical)[0]->getCellSize().height, 320, 0.01f);
    EXPECT_FLOAT_EQ(fields(vertical)[1]->positionY() - fields(vertical)[0]->positionY(), 1920);
    EXPECT_NE(dynamic_cast<ScrollImage*>(vertical->getStrip()), nullptr);
    GLLandscapeView2D* plane = add(GLLandscapeView2D::create());
    ASSERT_EQ(fields(plane).size(), 9u);
    // Here the cells make two columns and five rows: 1080 / 2 = 540 and 1920 / 5 = 384.
    EXPECT_NEAR(fields(plane)[0]->getCellSize().width, 540, 0.01f);
    EXPECT_NEAR(fields(plane)[0]->getCellSize().height, 1920.0f / 5, 0.01f);
    EXPECT_NE(dynamic_cast<ScrollImage2D*>(plane->getStrip()), nullptr);
}

TEST_F(LandscapeTest, AutoRunMovesTheViewEverySecondAndTheStarsFollowByAFifthUntilStopped) {
    GLLandscapeViewHorizontal* view = add(GLLandscapeViewHorizontal::create(200, 0));
    game.frames(1);
    // Taken before the run starts, as the baseline for the strip. World coordinates are needed
    // because the strip's own shift and the view's movement combine.
    engine::Vec2 strip = view->getStrip()->worldPosition();
    view->autoRun({-100, 0});
    game.seconds(2);
    EXPECT_NEAR(view->positionX(), -200, 0.5f);
    // Two seconds at -100 move the view by -200, while the strip moves by -200 * 0.2 = -40 on the
    // screen.
    EXPECT_NEAR(view->getStrip()->worldPosition().x - strip.x, -200 * 0.2f, 1);
    view->stop();
    // Without the stop, this extra second would carry the view on to about -300.
    game.seconds(1);
    EXPECT_NEAR(view->positionX(), -200, 0.5f);
}

TEST_F(LandscapeTest, ShootingStarsComeThreeAtOnceThenOneASecondAndLeaveAfterFiveSeconds) {
    GLFlyStarNode* stars = add(GLFlyStarNode::create());
    game.frames(2);
    ASSERT_EQ(stars->children().size(), 3u);
    for (engine::Node* star : stars->children()) {
        EXPECT_FLOAT_EQ(star->rotation(), -45);
        EXPECT_EQ(star->anchor(), (engine::Vec2{0, 0}));
        EXPECT_GE(star->scale(), 0.2f);
        EXPECT_LT(star->scale(), 0.7f);
        // Opacity follows the square root of the scale, so a star at scale 0.25 has about 0.5 *
        // 255 = 127.5.
        EXPECT_NEAR(star->opacity(), std::sqrt(star->scale()) * 255, 1);
        EXPECT_GE(star->positionX(), 1080 / 4.0f - 20);
        EXPECT_GE(star->positionY(), 1920 / 4.0f - 20);
    }
    game.seconds(1);
    EXPECT_EQ(stars->children().size(), 4u);
    engine::Node* edge = stars->children().back();
    EXPECT_TRUE(std::abs(edge->positionX() - 1080) < 20 || std::abs(edge->positionY() - 1920) < 20);
    // This makes about 5.5 seconds in all. The opening three left after five, and those that came
    // at seconds 1, 2, 3, 4 and 5 are still there.
    game.seconds(4.5f);
    EXPECT_EQ(stars->children().size(), 5u);  // the first three have gone; one a second since
}

}  // namespace
