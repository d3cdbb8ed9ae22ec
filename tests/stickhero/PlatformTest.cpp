// The platforms: widths, bodies and bonus dots, and where each new one is placed.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/SceneManager.h"
#include "Classes/scene/StickHero/ENGroundSprite.h"
#include "tests/stickhero/StickRun.h"

namespace {

TEST(StickPlatform, PictureFollowsTheWidthBounds) {
    struct Case {
        float width;
        int index;
    };
    // The pairs 99/100 and 209/210 pin two bounds to the unit: the upper value of each already
    // takes the next picture. The third bound is only known to lie above 300 and at or below 340.
    for (Case c : {Case{90, 0}, Case{99, 0}, Case{100, 1}, Case{209, 1}, Case{210, 2}, Case{300, 2},
                   Case{340, 3}, Case{600, 3}}) {
        EXPECT_EQ(ENGroundSprite::pictureIndex(c.width), c.index) << c.width;
    }
}

TEST(StickPlatform, FirstIsWideAndDotlessLaterOnesCarryADotOnTheirTop) {
    StickRun run;
    SHStickNode* first = run.stick(1);
    EXPECT_EQ(first->getWidth(), SHStickNode::kFirstWidth);
    EXPECT_EQ(first->getTargetX(), 0);
    EXPECT_EQ(first->children().size(), 1u);  // the body alone
    for (int i = 0; i < 300; ++i) {
        engine::Ref<SHStickNode> stick(SHStickNode::create());
        float w = stick->getWidth();
        ASSERT_GE(w, 90);
        ASSERT_LE(w, 299);
        ASSERT_EQ(w, std::floor(w));
        float dot = 60;  // the dot picture's width
        // Target x counts leftwards from the platform's right edge, so it is never positive. Up to
        // 120 wide the dot sits in the middle (100 gives -50). On a wider platform its centre
        // keeps a full dot width from both edges: 200 allows -140 to -60.
        if (w <= 2 * dot) {
            EXPECT_EQ(stick->getTargetX(), -w / 2);
        } else {
            EXPECT_LE(stick->getTargetX(), -dot);
            EXPECT_GE(stick->getTargetX(), dot - w);
        }
        engine::Node* body = stick->children()[0];
        EXPECT_FLOAT_EQ(body->contentSize().width * body->scaleX(), w);
        EXPECT_FLOAT_EQ(body->positionY(), -SHStickNode::kBodyDrop);
        engine::Node* mark = stick->children()[1];
        EXPECT_FLOAT_EQ(mark->contentSize().height * mark->scaleY(), SHStickNode::kDotHeight);
        EXPECT_FLOAT_EQ(mark->positionY() + SHStickNode::kDotHeight / 2, 0);  // its top on the top
    }
}

TEST(StickPlatform, NewPlatformsLieWhollyOnTheScreenAtWholeUnits) {
    for (int width : {864, 1080, 1440}) {
        StickRun run(width);
        for (int i = 0; i < 400; ++i) {
            engine::Ref<SHStickNode> stick(run.layer()->generateNextStickNode(StickHeroGameLayer::kEdgeX));
            // A platform's position is its right edge, so its width has to come off before the gap
            // to the hero's edge can be measured.
            float gap = stick->positionX() - stick->getWidth() - StickHeroGameLayer::kEdgeX;
            ASSERT_GE(gap, StickHeroGameLayer::kMinGap) << width;
            ASSERT_LE(stick->positionX(), float(width - 1)) << width;
            ASSERT_EQ(stick->positionX(), std::floor(stick->positionX()));
            ASSERT_EQ(stick->positionY(), SHStickNode::kTop);
        }
    }
}

TEST(StickPlatform, EveryDrawGivesAGapThatKeepsThePlatformOnTheScreen) {
    StickRun run;
    // The draws are the two ends of the 32-bit range and the values around its middle, where the
    // sign bit flips and a signed conversion would turn negative.
    for (uint32_t draw : {0u, 1u, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu}) {
        for (int32_t width : {90, 299, 300}) {
            int32_t gap = StickHeroGameLayer::gapFor(draw, width);
            EXPECT_GE(gap, StickHeroGameLayer::kMinGap) << draw;
            EXPECT_LE(StickHeroGameLayer::kEdgeX + float(gap + width), 1079) << draw;
        }
    }
}

TEST(StickPlatform, AReplayStartsAgainWithTheWideFirstPlatform) {
    StickRun run;
    // Falling 40 short is well beyond the 10 units that are still pulled on, so this stick loses
    // the round.
    run.release(run.layer()->currentReach().near - 40);
    run.game.seconds(2);
    ASSERT_TRUE(run.gameOver());
    engine::Scene* over = engine::director().runningScene();
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    // The scene does not change within gotoScene(), so frames run until the director shows another
    // one, ten at most.
    for (int i = 0; i < 10 && engine::director().runningScene() == over; ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.inGame());
    EXPECT_EQ(run.stick(1)->getWidth(), SHStickNode::kFirstWidth);
    // A target of 0 belongs to the first platform alone; the one after it has its dot again.
    EXPECT_NE(run.stick(0)->getTargetX(), 0);
}

}  // namespace
