// Driving: nothing moves or scores until the first touch after the card; holding scrolls
// the roads fast and scores 50 a second, releasing creeps and scores 10, on every canvas.
#include <gtest/gtest.h>

#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/core/Director.h"
#include "tests/crossroad/CrossRoadRun.h"

namespace {

TEST(CrossRoadPlay, UntilTheFirstTouchTheRoadsStandAndNothingScores) {
    CrossRoadRun run;
    ASSERT_NE(run.layer()->getGuideLayer(), nullptr);
    EXPECT_GT(run.layer()->getGuideLayer()->globalZ(),
              CR2CarSprite::kGlobalZ);  // the card shows over the cars
    EXPECT_GT(run.layer()->getScoreNode()->getLabel()->globalZ(), CR2CarSprite::kGlobalZ);
    run.start();
    const float carX = run.cars()[0]->positionX();
    const engine::Vec2 before = run.group()->position();
    run.game.seconds(3);
    EXPECT_EQ(run.group()->position(), before);
    EXPECT_EQ(run.score(), 0);
    EXPECT_NE(run.cars()[0]->positionX(), carX);  // the cars already run
    EXPECT_FALSE(run.hero()->getGlRoleDead());
}

TEST(CrossRoadPlay, HoldingDrivesFastAndReleasingCreeps) {
    struct Case {
        int width;
        float fast, slow;  // rise of the roads per second
    };
    for (const Case& c : {Case{1080, 840, 28}, Case{864, 672, 22.4f}, Case{1440, 1120, 37.33f}}) {
        CrossRoadRun run(c.width);
        run.start();
        run.press();
        run.playSafely(0.5f);
        float y = run.group()->positionY();
        int score = run.score();
        run.playSafely(1);
        EXPECT_NEAR(run.group()->positionY() - y, c.fast, 1) << c.width;
        EXPECT_NEAR(run.score() - score, 50, 1) << c.width;
        EXPECT_EQ(run.layer()->getRunMode(), CrossRoadGameLayer::Fast);
        run.release();
        run.playSafely(0.5f);
        y = run.group()->positionY();
        score = run.score();
        run.playSafely(1);
        EXPECT_NEAR(run.group()->positionY() - y, c.slow, 0.5f) << c.width;
        EXPECT_NEAR(run.score() - score, 10, 1) << c.width;
        EXPECT_EQ(run.layer()->getRunMode(), CrossRoadGameLayer::Slow);
        EXPECT_EQ(run.group()->getRememberedPosition(), run.group()->position());
    }
}

// Each press and release starts the count anew, so short taps lose the part of an interval.
TEST(CrossRoadPlay, EveryTouchRestartsTheScoreCount) {
    CrossRoadRun run;
    run.start();
    for (int i = 0; i < 20; ++i) {
        run.press();
        run.playSafely(0.01f);
        run.release();
        run.playSafely(0.08f);
    }
    EXPECT_EQ(run.score(), 0);
}

}  // namespace
