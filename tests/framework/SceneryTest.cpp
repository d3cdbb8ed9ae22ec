/*
 * Checks the scenery behind the game: scrolling nodes, a world that follows a runner, rows and
 * scatterings of pictures, a dotted arc, the ground and parallax strips. The fixture registers
 * pictures of known sizes first, since widths, counts and positions are worked out from them.
 * Moving parts are tested by letting simulated time pass. Where placement is random, the tests
 * check ranges and sets instead of exact places.
 */
#include <set>
#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GLBottomView.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGlobalView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GLParTrackNode.h"
#include "Classes/scene/SceneBase/GLScrollNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/framework/ActionTestFixture.h"
#include "tests/framework/Pictures.h"

namespace {

class SceneryTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        addPicture("gl_cloud_1.png", 200, 100);
        addPicture("gl_cloud_2.png", 300, 120);
        addPicture("gl_mountain_1.png", 400, 300);
        addPicture("gl_mountain_2.png", 500, 350);
        addPicture("gl_dot.png", 20, 20);
    }
};

}  // namespace

TEST_F(SceneryTest, ScrollNodeSpeedFactorWaitsWhilePaused) {
    GLScrollNode* scroll = GLScrollNode::create();
    node->addChild(scroll);
    scroll->startScroll({-120, 0});
    seconds(1);
    EXPECT_TRUE(isAt(scroll, {-120, 0}, 0.1f));
    scroll->pauseScroll();
    scroll->speedUp(2);
    // While paused the factor reads 0 even after a speed change, so the node stays where it is.
    EXPECT_EQ(scroll->getScrollFactor(), 0);
    seconds(1);
    EXPECT_TRUE(isAt(scroll, {-120, 0}, 0.1f));
    scroll->resumeScroll();
    scroll->slowDown(2);
    EXPECT_EQ(scroll->getScrollFactor(), 2);
    seconds(1);
    // At factor 2 the 120 units per second become 240, which takes the node from -120 to -360.
    EXPECT_TRUE(isAt(scroll, {-360, 0}, 0.1f));
    scroll->stopScroll();
    EXPECT_EQ(scroll->runningActionCount(), 0);
}

TEST_F(SceneryTest, SceneParentHoldsTheTiedSpriteAtItsScreenX) {
    GLSceneParent* world = GLSceneParent::create();
    node->addChild(world);
    auto* runner = engine::Sprite::create();
    runner->setPosition(700, 100);
    world->addChild(runner);
    world->tieRoleSprite(runner, 300);
    // The following is done in the per-frame update, so a frame has to pass before the world has
    // moved. Its x is the wanted screen x less the runner's: 300 - 700 = -400.
    harness.frames(1);
    EXPECT_TRUE(isAt(world, {-400, 0}));
    runner->setPosition(750, 100);
    harness.frames(1);
    EXPECT_TRUE(isAt(world, {-450, 0}));
    world->recordPosition();
    world->moveWithPoint(0.5f, {100, 0}, {});
    // Untied before time passes, because the following would otherwise set x back to -450 on each
    // frame and cancel the move.
    world->untieRoleSprite();
    seconds(0.5f);
    EXPECT_TRUE(isAt(world, {-350, 0}));
    // Takes effect at once, with no frame in between.
    world->recoverToRecordPosition();
    EXPECT_TRUE(isAt(world, {-450, 0}));

    GLSceneParent* untied = GLSceneParent::create();
    node->addChild(untied);
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    // An update with no sprite tied must not crash. It writes a single log line naming the source
    // file and the function.
    untied->scheduleUpdate();
    harness.frames(1);
    // The sink refers to the local list, so it has to be removed before the test ends.
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Classes/scene/SceneBase_1_1/GLSceneParent"), std::string::npos);
    EXPECT_NE(lines[0].find("update"), std::string::npos);
}

TEST_F(SceneryTest, BottomViewSplitsItsWidthIntoSlots) {
    auto* row =
        GLBottomView::create({10, 50}, {1080, 1920}, 540, "gl_mountain_", 2, 2, 0.6f, 0.75f, 2, {0.5f, 0});
    // A set, because the order in which the pieces take their slots does not matter.
    std::set<float> xs;
    for (engine::Sprite* piece : row->getSprites()) {
        xs.insert(piece->positionX());
        EXPECT_EQ(piece->positionY(), 50);
        EXPECT_GE(piece->scale(), 0.6f);
        EXPECT_LT(piece->scale(), 0.75f);
        EXPECT_EQ(piece->scaleX(), piece->scaleY());
        EXPECT_TRUE(piece->pictureName() == "gl_mountain_1.png" ||
                    piece->pictureName() == "gl_mountain_2.png");
    }
    // Slots of 540 begin at x = 10 and the pieces stand in their middles: 10 + 270 and 10 + 540 +
    // 270.
    EXPECT_EQ(xs, (std::set<float>{280, 820}));
    EXPECT_EQ(row->getPieceWidth(), 540);

    auto* lowered =
        GLBottomView::create({0, 100}, {1080, 1920}, 1080, "gl_mountain_", 2, 1, 0.5f, 1, 1, {0.5f, 0});
    lowered->setLowering(true, 50);
    // The lowering set above is applied when the piece is laid out again.
    lowered->resetStatus();
    engine::Sprite* piece = lowered->getSprites()[0];
    EXPECT_EQ(piece->scaleX(), 1);
    // The lower the piece, the deeper it sinks: none at full height, the whole 50 at the smallest
    // scale of 0.5. A vertical scale of 0.75 gives 0.25 / 0.5 x 50 = 25, so y = 75.
    EXPECT_NEAR(piece->positionY(), 100 - (1 - piece->scaleY()) / 0.5f * 50, 1e-3f);
}

TEST_F(SceneryTest, GlobalViewScattersSpritesInShuffledCells) {
    auto* clouds = GLGlobalView::create({0, 1000}, {1080, 400}, {539, 400}, "gl_cloud_", 2, 2, 0.8f, 1);
    // A width of 1080 holds two whole cells of 539, which are then widened to 540 to fill the area
    // without a rest.
    EXPECT_EQ(clouds->getCellSize(), engine::Size(540, 400));
    ASSERT_EQ(clouds->getCellCentres().size(), 2u);
    // Places are random, so the layout is drawn again many times to make a stray one likely to
    // show.
    for (int turn = 0; turn < 20; ++turn) {
        std::set<bool> leftHalf;
        for (const auto& cloud : clouds->getSprites()) {
            float half = cloud->contentSize().width * cloud->scale() / 2;
            EXPECT_GE(cloud->positionX() - half, -0.01f);
            EXPECT_LE(cloud->positionX() + half, 1080.01f);
            EXPECT_NEAR(cloud->positionY(), 1200, 200);
            // The tag carries the number of the picture in use, so the two must change together.
            EXPECT_EQ(cloud->pictureName(), "gl_cloud_" + std::to_string(cloud->tag()) + ".png");
            leftHalf.insert(cloud->positionX() < 540);
        }
        EXPECT_EQ(leftHalf.size(), 2u);  // one cloud to a cell
        clouds->resetStatus();
    }
    // A count of -1 puts one sprite in each cell: 1080 / 539 gives 2 columns and 1920 / 479 gives
    // 4 rows.
    auto* filled = GLGlobalView::create({}, {1080, 1920}, {539, 479}, "gl_cloud_", 2, -1, 1, 1);
    EXPECT_EQ(filled->getSprites().size(), 8u);
}

TEST_F(SceneryTest, ParTrackDotsShrinkAlongTheFirstPartOfTheArc) {
    GLParTrackNode* track = GLParTrackNode::create();
    node->addChild(track);
    track->setParTrack(500, 200, 20, 0.5f, 128);
    ASSERT_FALSE(track->children().empty());
    engine::Node* batch = track->children().front();
    // Half of 20 points is 10, less the one at the start, which gets no dot. A quarter leaves 5 -
    // 1 = 4 further down.
    ASSERT_EQ(batch->children().size(), 9u);
    float last = 1;
    for (engine::Node* dot : batch->children()) {
        EXPECT_EQ(dot->opacity(), 128);
        EXPECT_LT(dot->scale(), last);
        last = dot->scale();
    }
    // The nearest dot is the largest: 9 x 0.35 / 10 + 0.1 = 0.415.
    EXPECT_NEAR(batch->children().front()->scale(), 9 * 0.35f / 10 + 0.1f, 1e-5f);
    // Twenty points have 19 gaps between them, and the first dot sits one gap from the start.
    EXPECT_NEAR(batch->children().front()->positionX(), 500.0f / 19, 1e-3f);
    track->setParTrack(500, 200, 20, 0.25f, 255);
    // A second call replaces the dots in the same batch and does not add to them.
    EXPECT_EQ(batch->children().size(), 4u);
    track->removeParTrack();
    EXPECT_TRUE(batch->children().empty());
}

TEST_F(SceneryTest, GroundWithoutAPictureIsEmpty) {
    // A ground type with no picture yields a node without children, not a null pointer.
    EXPECT_TRUE(GLGround::create(100, static_cast<GroundType>(2))->children().empty());
}

TEST_F(SceneryTest, GroundCoversTheWindowTwiceWithOverlappingCopies) {
    addPicture("gl_ground01.png", 300, 100);
    GLGround* ground = GLGround::create(50, GroundType::Grass);  // copies 150 wide
    ASSERT_FALSE(ground->children().empty());
    const auto& pieces = ground->children().front()->children();
    ASSERT_EQ(pieces.size(), 16u);  // int(1080 / 150 + 1) x 2
    // Copies 150 wide are set 149 apart, so neighbours overlap by one unit and leave no seam.
    EXPECT_EQ(pieces[1]->positionX(), 149);
    EXPECT_FLOAT_EQ(pieces[1]->scaleX() * 300, 150);
    GLGround* still = GLGround::createStaticGround(50, GroundType::Grass);
    ASSERT_FALSE(still->children().empty());
    const auto& stillPieces = still->children().front()->children();
    ASSERT_EQ(stillPieces.size(), 8u);
    // The still ground covers the window once, with copies squeezed to 149.
    EXPECT_FLOAT_EQ(stillPieces[1]->scaleX() * 300, 149);
}

TEST_F(SceneryTest, CloudsAndMountainsFollowTheViewAtTheirRatios) {
    GLGameView* view = GLGameView::create();
    node->addChild(view);
    view->addCloud();
    view->addMountain(300);
    const auto& strips = view->getParallaxNode()->children();
    ASSERT_EQ(strips.size(), 2u);
    view->runSlow();
    seconds(1);
    // The slow run moves the view 100 units to the left in a second. On screen the clouds cover
    // 0.3 of that and the mountains 0.5, so the farther strip lags more.
    EXPECT_NEAR(view->positionX(), -100, 0.01f);
    EXPECT_NEAR(strips[0]->worldPosition().x, -30, 0.01f);
    EXPECT_NEAR(strips[1]->worldPosition().x, -50, 0.01f);
    for (engine::Node* mountain : strips[1]->children()) {
        ASSERT_FALSE(mountain->children().empty());
        // Mountains stand 50 units below the height they are given: 300 - 50.
        EXPECT_EQ(mountain->children().front()->positionY(), 250);
    }
}
