// The AA2 game: its levels, the clash test round the whole circle, the lock after each throw,
// the level change and the end of the round.
#include <gtest/gtest.h>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/AA2/AA2CircleNode.h"
#include "Classes/scene/AA2/AA2GameLayer.h"
#include "Classes/scene/AA2/AA2HoopNode.h"
#include "Classes/scene/AA2/AA2Manager.h"
#include "Classes/scene/AA2/AA2RoleGroup.h"
#include "Classes/scene/AA2/AA2RoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "tests/support/GameEntry.h"

namespace {

// What getGkInfo must give for one level. The preset count has no column because the test expects
// 6 in every row.
struct LevelRow {
    int level, queue;
    float speed;
    bool constant;
};

// The rows sit on both sides of the seven-level steps. They fit a queue of 6 + level % 7 and a
// speed of 120 + 20 * (level / 7), held at 250: level 48 gives 12 and 240, level 49 gives 6 and
// 250 instead of 260, level 200 gives 10 and still 250. The constant flag alternates from one
// block of seven to the next.
constexpr LevelRow kLevels[] = {
    {0, 6, 120, true},   {6, 12, 120, true},   {7, 6, 140, false},   {13, 12, 140, false},
    {14, 6, 160, true},  {27, 12, 180, false}, {41, 12, 220, false}, {48, 12, 240, true},
    {49, 6, 250, false}, {200, 10, 250, true},
};

TEST(AA2Levels, QueuesCycleAndTheDiscSpeedsUpEverySevenLevels) {
    for (const LevelRow& row : kLevels) {
        AA2GkInfo info = AA2Manager::getGkInfo(row.level);
        EXPECT_EQ(info.presetCount, 6) << row.level;
        EXPECT_EQ(info.queueLength, row.queue) << row.level;
        EXPECT_FLOAT_EQ(info.speed, row.speed) << row.level;
        EXPECT_EQ(info.constantSpeed, row.constant) << row.level;
    }
    AA2Manager* manager = AA2Manager::getInstance();
    // The manager is shared, so the level is reset first; the sum below counts the queues of
    // levels 0 and 1 and would be off from any other start.
    manager->refresh();
    manager->gotoNextGK();
    manager->gotoNextGK();
    EXPECT_EQ(manager->getScoreBeforeCurGK(), 6 + 7);
}

// Starts the application in a window of the given size and enters AA2. The opening card is still
// up afterwards, so a test that plays must spend its first tap on closing it.
class AA2Run {
public:
    explicit AA2Run(int width = 1080, int height = 1920)
        : game(harness::gameOptions(width, 1, height)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::enterFromHome(game, GameType::AA2);
        game.frames(10);
    }

    static SceneType type() { return SceneManager::getInstance()->getSceneType(); }

    // Read afresh on each call. The accessors below go through this instance, so they hold only
    // while the AA2 scene is up; once a round may have ended, ask type() instead.
    AA2GameLayer* layer() const { return AA2GameLayer::instance; }
    AA2CircleNode* disc() const { return layer()->getCircleNode(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    size_t queue() const { return layer()->getRoleGroup()->children().size(); }
    // Counts the preset figures too: a fresh first level gives 6, and the first good throw makes
    // it 7.
    size_t stuck() const { return disc()->getHolder()->children().size(); }
    /// Holds the disc still at that turn, so that the next throw lands where it says.
    void turnTo(float degrees) {
        // The rotation must stop first, or the disc would turn on from the angle set here before
        // the throw lands.
        disc()->stopRotation();
        disc()->getHolder()->setRotation(degrees);
    }
    void tap() { game.tap(540, 900); }
    /// A throw, then the frames until it has landed and the queue has moved up.
    void throwAndSettle() {
        tap();
        game.frames(20);
    }

    // Declared before the application, so the harness is built first and destroyed last.
    harness::Harness game;
    GameApplication application;
};

TEST(AA2Play, TheFirstLevelIsLaidOutAtOnceUnderTheCard) {
    struct Window {
        int width, height;  // pixels
        float canvasWidth;  // units, the height being 1920
    };
    // The last window is half size: 960 pixels stand for 1920 units, so its 540 pixels of width
    // become 1080 units.
    for (Window window : {Window{864, 1920, 864}, Window{1080, 1920, 1080}, Window{1440, 1920, 1440},
                          Window{540, 960, 1080}}) {
        AA2Run run(window.width, window.height);
        engine::Vec2 centre = run.disc()->position();
        EXPECT_FLOAT_EQ(centre.x, window.canvasWidth / 2) << window.width;
        EXPECT_FLOAT_EQ(centre.y, 1280) << window.width;
        EXPECT_EQ(run.stuck(), 6u);
        EXPECT_EQ(run.queue(), 6u);
        AA2RoleSprite* head = run.layer()->getRoleGroup()->getHead();
        EXPECT_FLOAT_EQ(head->positionX(), window.canvasWidth / 2) << window.width;
        EXPECT_FLOAT_EQ(head->positionY(), 1280 - 700) << window.width;
        // The cast relies on the holder's children being hoop nodes, the presets coming first.
        AA2RoleSprite* pin =
            static_cast<AA2HoopNode*>(run.disc()->getHolder()->children()[0])->getHandSprite();
        EXPECT_NEAR(pin->contentSize().height * pin->scaleY(), 270, 0.01f) << "the pin keeps its length";
    }
}

TEST(AA2Play, AGoodThrowScoresAndLocksTapsUntilTheQueueHasMovedUp) {
    AA2Run run;
    run.tap();  // closes the card, throws nothing
    run.game.frames(20);
    EXPECT_EQ(run.queue(), 6u);
    run.turnTo(0);
    run.tap();
    EXPECT_EQ(run.layer()->getBusyCount(), 1);
    // Eight frames are about 0.13 s at 60 a second: long enough for the figure to land, short
    // enough for the 0.2 s lock to be still on.
    run.game.frames(8);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.stuck(), 7u);
    run.tap();  // within the 0.2 s lock
    run.game.frames(12);
    EXPECT_EQ(run.score(), 1);
    // One figure has left the queue of 6. Had the second tap been taken, another would be gone as
    // well.
    EXPECT_EQ(run.queue(), 5u);
    EXPECT_EQ(run.layer()->getBusyCount(), 0);
    EXPECT_FALSE(run.layer()->getGameStart());
}

TEST(AA2Play, ThrowsCompareAnglesRoundTheWholeCircle) {
    AA2Run run;
    run.tap();
    run.game.frames(20);
    // The preset figures point at 30, 90, ... 330 degrees, a throw at minus the disc's turn;
    // a first throw now points at 0.
    run.turnTo(0);
    // Called directly, so neither the queue, the score nor the lock plays a part in the angle
    // checks.
    ASSERT_TRUE(run.disc()->addNewHoop());
    struct Case {
        float turn;
        bool clashes;
    };
    // Whole turns are added to show that only the angle within the circle counts. 7200 - 357
    // throws at 357, 3 degrees from the figure at 0 across the wrap; 3600 + 15 throws at 345, 15
    // from both neighbours; -3600 - 4 gives 4; -7200 - 60 gives 60, midway between 30 and 90;
    // -7200 - 24 gives 24, 6 from the preset at 30.
    for (Case c : {Case{7200 - 357, true}, Case{3600 + 15, false}, Case{-3600 - 4, true},
                   Case{-7200 - 60, false}, Case{-7200 - 24, true}}) {
        run.turnTo(c.turn);
        EXPECT_EQ(run.disc()->addNewHoop(), !c.clashes) << c.turn;
        // The new hoop hangs on the disc whether it clashed or not; left there, it would be a
        // neighbour in the next case.
        run.disc()->getHolder()->children().back()->removeFromParent();
    }
}

TEST(AA2Play, TheLastFigureOfALevelBringsTheNextLevelIn) {
    AA2Run run;
    run.tap();
    run.game.frames(20);
    // Steps of 60 degrees put each throw midway between two presets, 30 degrees from either, so
    // the six throws empty the first queue without a clash.
    for (int k = 0; k < 6; ++k) {
        run.turnTo(float(60 * k));
        run.throwAndSettle();
    }
    EXPECT_EQ(run.score(), 6);
    EXPECT_EQ(AA2Manager::getInstance()->getLevel(), 1);
    run.tap();  // refused while the levels change
    run.game.frames(90);
    // Level 1 queues 7 figures, so a tap taken during the change would leave fewer here.
    EXPECT_EQ(run.queue(), 7u);
    EXPECT_EQ(run.stuck(), 6u);
    EXPECT_NEAR(run.disc()->positionY(), 1280, 0.5f);
    EXPECT_EQ(run.layer()->getBusyCount(), 0);
    EXPECT_EQ(run.score(), 6);
}

TEST(AA2Play, AClashEndsTheRoundEvenWithTheLastFigureAndBothBlink) {
    AA2Run run;
    // Taken after launch, so that only errors logged during play count against the test.
    int errors = engine::errorCount();
    run.tap();
    run.game.frames(20);
    // Five good throws leave one figure in the queue, so the clash comes with the last one, where
    // a finished level could be mistaken for the outcome.
    for (int k = 0; k < 5; ++k) {
        run.turnTo(float(60 * k));
        run.throwAndSettle();
    }
    run.turnTo(0);  // onto the first thrown figure
    run.tap();
    run.game.frames(8);
    EXPECT_EQ(run.score(), 5);
    EXPECT_EQ(run.layer()->getBusyCount(), 1);
    EXPECT_TRUE(run.layer()->getGamePause());
    // Children 0 to 5 are the presets, so index 6 is the first thrown figure, the one that was
    // hit.
    auto* hit = static_cast<AA2HoopNode*>(run.disc()->getHolder()->children()[6]);
    bool blinked = false;
    for (int frame = 0; frame < 30; ++frame) {
        run.game.frames(1);
        // Gathered over 30 frames, since a blinking sprite may be fully opaque in whichever single
        // frame is looked at.
        blinked |= hit->getHandSprite()->opacity() < 255;
    }
    EXPECT_TRUE(blinked);
    run.game.frames(32);
    EXPECT_EQ(AA2Run::type(), SceneType::GameOver);
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(AA2Play, AHeadKnockedOffTheQueueShowsOneHitMarkAndEndsTheRoundWhenItHasFallen) {
    AA2Run run;
    run.tap();
    run.game.frames(20);
    // Knocks the head off without a throw, so the fall alone has to bring the round to its end.
    run.layer()->getRoleGroup()->crashFirstRole();
    run.game.frames(1);
    int marks = 0;
    for (const harness::Shown& shown : run.game.shown()) {
        marks += shown.picture == "gl_hittouch.png";
    }
    EXPECT_EQ(marks, 1);
    run.game.frames(30);
    EXPECT_EQ(AA2Run::type(), SceneType::GameOver);
}

}  // namespace
