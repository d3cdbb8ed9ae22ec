// The GreedySnake queue: its pace, the swipes that turn it, growing and crashing.
#include <gtest/gtest.h>

#include "tests/greedysnake/GreedySnakeRun.h"

namespace {

/// Every figure stands one step behind the one before it.
void expectFollowing(const GreedySnakeRun& run) {
    const int head = run.head()->getStepIndex();
    ASSERT_EQ(head, int(GSSnake::s_vSteps.size()) - 1);
    for (size_t i = 0; i < run.figures(); ++i) {
        EXPECT_EQ(run.figure(i)->getStepIndex(), head - int(i)) << i;
    }
}

// A cell takes six whole frames on 19 rows, the head's arrival moving everyone on; there is
// no speed ramp.
TEST(GreedySnakeQueue, ACellTakesSixFramesAndEveryFigureFollowsTheHead) {
    GreedySnakeRun run;
    run.layer()->getFood()->setPos({3, 3});
    run.start();
    ASSERT_TRUE(run.layer()->getRunning());
    run.nextMove();
    for (int move = 0; move < 12; ++move) {
        const size_t steps = GSSnake::s_vSteps.size();
        run.game.frames(5);
        EXPECT_EQ(GSSnake::s_vSteps.size(), steps);
        run.game.frames(1);
        EXPECT_EQ(GSSnake::s_vSteps.size(), steps + 1) << move;
        expectFollowing(run);
        EXPECT_EQ(run.head()->position(),
                  GSMapUtil::getInstance()->getGridPoint(run.cellOf(0).row, run.cellOf(0).column));
    }
}

// With three figures or more a reversal of the last chosen direction is ignored and the swipe
// stays armed; a perpendicular one takes effect at the head's next step. A tap is a swipe to
// the right.
TEST(GreedySnakeQueue, SwipesTurnTheHeadAtItsNextStepButNeverBack) {
    GreedySnakeRun run;
    run.layer()->getFood()->setPos({3, 3});
    run.start();
    run.walkTo({10, 10});
    ASSERT_EQ(run.cellOf(0), (GSPos{10, 10}));
    run.swipe(Direction::Right);
    EXPECT_EQ(GSSnake::s_currentDirection, Direction::Left);
    run.nextMove();
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Left);
    run.swipe(Direction::Up);
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Left);
    run.nextMove();
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Up);
    EXPECT_EQ(run.cellOf(0), (GSPos{10, 8}));
    run.game.tap(300, 300);
    run.nextMove();
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Right);
    EXPECT_EQ(run.cellOf(0), (GSPos{9, 8}));
    expectFollowing(run);
}

// The queue cannot turn outside the grid: a swipe made while the head's new step is hidden
// is applied on the first cell back on the other side.
TEST(GreedySnakeQueue, ATurnWaitsUntilTheQueueIsBackOnTheGrid) {
    GreedySnakeRun run;
    run.layer()->getFood()->setPos({3, 3});
    run.start();
    while (!(run.cellOf(0) == GSPos{10, 1})) {
        run.nextMove();
    }
    run.swipe(Direction::Down);
    run.nextMove();
    EXPECT_EQ(run.cellOf(0), (GSPos{10, 12}));
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Left);
    run.nextMove();
    EXPECT_EQ(run.cellOf(0), (GSPos{10, 11}));
    EXPECT_EQ(GSSnake::s_vSteps.back().direction, Direction::Down);
}

// Taking in the food scores 1 and adds a figure one step behind the last; the food moves to
// another cell. Eaten on the first two moves, the path first gains the steps behind its
// oldest one, so that no figure stands off the path.
TEST(GreedySnakeQueue, EatingGrowsTheQueueAtItsEndAlsoOnTheFirstMoves) {
    GreedySnakeRun run;
    GSFood* food = run.layer()->getFood();
    food->setPos({10, 3});
    run.tapCard();
    run.nextMove();  // the first move, onto the food
    EXPECT_EQ(run.score(), 1);
    ASSERT_EQ(run.figures(), 8u);
    EXPECT_FALSE(food->getPos() == (GSPos{10, 3}));
    expectFollowing(run);
    EXPECT_EQ(run.cellOf(7), (GSPos{10, 10}));
    food->setPos({10, 2});
    run.nextMove();
    EXPECT_EQ(run.score(), 2);
    ASSERT_EQ(run.figures(), 9u);
    expectFollowing(run);
    EXPECT_EQ(run.cellOf(8), (GSPos{10, 10}));
    EXPECT_EQ(run.cellOf(0), (GSPos{10, 2}));
    EXPECT_EQ(run.figure(8)->position(), GSMapUtil::getInstance()->getGridPoint(10, 10));
}

// The head meeting another figure's cell ends the round 0.5 s later; also when two swipes in
// one move (up, then right) turn it back into the queue.
TEST(GreedySnakeQueue, TheHeadMeetingTheQueueEndsTheRound) {
    struct Case {
        const char* name;
        std::vector<std::vector<Direction>> swipes;  // one list per move
    };
    const Case cases[] = {
        {"a loop", {{Direction::Up}, {Direction::Right}, {Direction::Down}}},
        {"two swipes in one move", {{Direction::Up, Direction::Right}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreedySnakeRun run;
        run.layer()->getFood()->setPos({3, 3});
        run.start();
        run.walkTo({10, 10});
        for (const auto& move : c.swipes) {
            for (Direction d : move) {
                run.swipe(d, false);
            }
            run.nextMove();
        }
        // The crash came at the last move's end: nothing walks on.
        const size_t steps = GSSnake::s_vSteps.size();
        run.game.seconds(0.4f);
        EXPECT_EQ(GSSnake::s_vSteps.size(), steps);
        EXPECT_FALSE(run.gameOver());
        EXPECT_EQ(run.score(), 0);
        run.game.seconds(0.2f);
        EXPECT_TRUE(run.gameOver());
    }
}

}  // namespace
