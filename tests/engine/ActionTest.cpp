// Action rules: timing, carried time, members never copied, stopping from inside.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Flow.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Members are built in the order written, so the harness exists before the scene and the node. The
// node joins the scene that is run, because actions of a node that is not running wait.
struct Actions : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    Node* node = Node::create();
    void SetUp() override {
        scene->addChild(node);
        h.run(scene);
    }
};

/// Records every t it is given.
class Probe : public IntervalAction {
public:
    // Both pointers belong to the test, which has to keep the vector and the counter alive as long
    // as the probe can run.
    bool init(float duration, std::vector<float>* ts, int* starts) {
        ts_ = ts;
        starts_ = starts;
        return initDuration(duration);
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        ++*starts_;
    }
    void update(float t) override { ts_->push_back(t); }

private:
    std::vector<float>* ts_;
    int* starts_;
};

TEST_F(Actions, MoveTakesItsDurationAndEndsExactly) {
    node->run(moveBy(0.25f, {150, 0}));
    // At 60 frames a second 0.25 s is 15 frames: after 14 the move is still short, and the 15th
    // must land on 150 exactly and drop the action.
    h.frames(14);
    EXPECT_LT(node->positionX(), 150);
    h.frames(1);
    EXPECT_FLOAT_EQ(node->positionX(), 150);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, StartedDuringAFrameFirstAdvancesTheNextByAWholeStep) {
    // A timer with delay 0 fires after the frame's actions have been advanced. The move therefore
    // stays at 0 in that frame and covers 60 / 60 = 1 unit in the next, not a part of a step.
    node->scheduleOnce(
        "start",
        [this](float) {
            node->run(moveBy(1, {60, 0}));
        },
        0);
    h.frames(1);
    EXPECT_FLOAT_EQ(node->positionX(), 0);
    h.frames(1);
    EXPECT_NEAR(node->positionX(), 1, 1e-4);
}

TEST_F(Actions, SequenceRunsItsOwnMembersOnceEachAndEndsEachOnOne) {
    std::vector<float> a, b;
    int startsA = 0, startsB = 0;
    // The Ref keeps the first probe alive after the sequence has ended, so that its target can
    // still be read below. The second is a plain pointer and is not touched after the run.
    Ref<Probe> first = create<Probe>(0.1f, &a, &startsA);
    auto* second = create<Probe>(0.1f, &b, &startsB);
    node->run(repeat(sequence(first.get(), second), 2));
    // Two passes of 0.2 s take 24 frames; the other six would expose a third start.
    h.frames(30);
    EXPECT_EQ(startsA, 2);
    EXPECT_EQ(startsB, 2);
    // One exact 1 for each pass: a member that was skipped at its end, or finished twice when the
    // sequence moved on, would change this count.
    EXPECT_EQ(std::count(a.begin(), a.end(), 1.0f), 2);
    EXPECT_EQ(std::count(b.begin(), b.end(), 1.0f), 2);
    EXPECT_EQ(first->target(), nullptr);  // stopped, still readable
}

TEST_F(Actions, MembersOfNoDurationRunInTheSameFrame) {
    std::string order;
    node->run(sequence(call([&] { order += 'a'; }), call([&] { order += 'b'; }), delay(0.1f),
                       call([&] { order += 'c'; })));
    h.frames(1);
    EXPECT_EQ(order, "ab");
    // The delay of 0.1 s is six frames, counted after the frame in which both first calls ran.
    h.frames(6);
    EXPECT_EQ(order, "abc");
    int ticks = 0;
    // Repeats of no duration use up no time, so a loop that ran until the frame's time was spent
    // would never return.
    node->run(repeatForever(call([&] { ++ticks; })));
    h.frames(3);
    EXPECT_EQ(ticks, 3);  // an endless repeat of no duration: once a frame
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextMember) {
    node->run(sequence(moveBy(0.01f, {10, 0}), moveBy(1, {60, 0})));
    h.frames(1);
    // A frame lasts about 0.01667 s. The first move uses 0.01 of it and the remaining 0.00667 s
    // moves the node 60 * 0.00667 = 0.4 further, to about 10.4.
    EXPECT_NEAR(node->positionX(), 10 + 60 * (1.0f / 60 - 0.01f), 1e-3);
}

TEST_F(Actions, CallbackMayRemoveAndFreeItsOwnNode) {
    // The test holds no reference to this node, so the pointer must not be used once the callback
    // has run; only the flag and the scene's child count are read.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    bool after = false;
    doomed->run(sequence(call([doomed] { doomed->removeFromParent(); }), call([&] { after = true; })));
    h.frames(3);
    EXPECT_FALSE(after);  // removal drops its actions
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Actions, StoppedFromInsideDoesNothingMoreAndLaterActionsSurvive) {
    int after = 0;
    // The callback stops the very sequence that is calling it, then starts a move. The second call
    // must be dropped, while the new move must not be swept away with the stopped actions.
    Action* seq = sequence(call([this] {
                               node->stopAllActions();
                               node->run(moveBy(0.1f, {6, 0}));
                           }),
                           call([&] { ++after; }));
    node->run(seq);
    // The move needs six frames; the seventh allows for its start inside the first one.
    h.frames(7);
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(node->positionX(), 6);
}

TEST_F(Actions, StopByTagStopsTheFirstAndAnotherFormStopsAll) {
    node->run(moveBy(1, {60, 0}), 5);
    node->run(moveBy(1, {0, 60}), 5);
    // Both moves carry tag 5. Only the one added first, along x, stops, so a frame later y alone
    // has moved by 1.
    node->stopActionByTag(5);
    h.frames(1);
    EXPECT_FLOAT_EQ(node->positionX(), 0);
    EXPECT_NEAR(node->positionY(), 1, 1e-4);
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_EQ(node->actionByTag(-1), nullptr);
}

TEST_F(Actions, MovesCombineAndRotateToTakesTheShorterWay) {
    node->run(moveBy(0.5f, {30, 0}));
    node->run(moveBy(0.5f, {0, 30}));
    node->setRotation(350);
    // From 350 to 10 the turn is either -340 or +20. The shorter one is taken and the angle is not
    // wrapped afterwards, hence 370.
    node->run(rotateTo(0.5f, 10));
    h.frames(30);
    EXPECT_FLOAT_EQ(node->positionX(), 30);
    EXPECT_FLOAT_EQ(node->positionY(), 30);
    EXPECT_FLOAT_EQ(node->rotation(), 370);
}

struct EaseCase {
    const char* name;
    // A plain function pointer: the lambdas in the list below convert to it only because they
    // capture nothing.
    Ease* (*make)(FiniteTimeAction*);
    float at, low, high;  // the eased value at `at` lies in [low, high]
};

class Eases : public Actions, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Eases, ShapeTheTimeAndEndOnOne) {
    const EaseCase& c = GetParam();
    node->run(c.make(moveBy(1, {100, 0})));
    // The move covers 100 in one second, so x reads as the eased value in percent. Out with rate 2
    // gives the root of 0.25, or 50, after 15 frames; in with rate 2 gives 0.5 squared, or 25,
    // after 30.
    h.frames(int(c.at * 60));
    EXPECT_GE(node->positionX(), c.low) << c.name;
    EXPECT_LE(node->positionX(), c.high) << c.name;
    // Sixty more frames pass the end whatever the case's first time was, and even the curves that
    // leave the range must finish on 100.
    h.frames(60);
    EXPECT_FLOAT_EQ(node->positionX(), 100) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Eases,
    ::testing::Values(  // a name, the ease, a time and the bounds of x then
        EaseCase{"out rate 2", [](FiniteTimeAction* a) { return easeOut(a, 2); }, 0.25f, 49, 51},
        EaseCase{"in rate 2", [](FiniteTimeAction* a) { return easeIn(a, 2); }, 0.5f, 24, 26},
        EaseCase{"back in", easeBackIn, 0.2f, -10, -0.1f},  // below 0: not clamped
        EaseCase{"back out", easeBackOut, 0.8f, 100.1f, 110},
        EaseCase{"bounce out", easeBounceOut, 0.5f, 70, 80}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest does not accept spaces in parameter names, so "out rate 2" becomes "outrate2"
        // here.
        std::erase(name, ' ');
        return name;
    });

TEST_F(Actions, SpeedMayChangeAnyTimeToZeroToo) {
    Speed* s = speed(moveBy(1, {60, 0}), 2);
    node->run(s);
    // Fifteen frames at factor 2 count as half a second of the move. Factor 0 then holds it there
    // without ending it, and at factor 1 the other half takes 30 frames.
    h.frames(15);
    EXPECT_NEAR(node->positionX(), 30, 1e-3);
    s->setFactor(0);
    h.frames(15);
    EXPECT_NEAR(node->positionX(), 30, 1e-3);
    s->setFactor(1);
    h.frames(30);
    EXPECT_NEAR(node->positionX(), 60, 1e-3);
}

TEST_F(Actions, JumpAndSplinesFollowTheirCurves) {
    node->run(jumpBy(1, {100, 0}, 50));
    h.frames(30);
    EXPECT_NEAR(node->positionX(), 50, 1e-2);
    EXPECT_NEAR(node->positionY(), 50, 1e-2);  // 4 h t (1 - t) at t = 1/2
    h.frames(30);
    EXPECT_NEAR(node->positionY(), 0, 1e-3);
    // The jump has left x at 100, so the node goes back to the spline's first point.
    node->setPosition(0, 0);
    node->run(splineTo(1, {{0, 0}, {50, 50}, {100, 0}}));
    h.frames(30);
    EXPECT_NEAR(node->positionX(), 50, 1e-2);
    EXPECT_NEAR(node->positionY(), 50, 1e-2);  // passes through its points
    h.frames(30);
    EXPECT_FLOAT_EQ(node->positionX(), 100);
}

TEST_F(Actions, AnOrbitCirclesItsCentreAndCombinesWithMoves) {
    node->setPosition(110, 0);  // the centre is at (10, 0), 100 away
    // The radius grows from 100 by 50 while the angle goes from 0 to 180. Halfway that is 125 at
    // 90 degrees, at the end 150 at 180 degrees; the move adds 10 and then 20 to y.
    node->run(orbitCamera(1, 100, 50, 0, 180));
    node->run(moveBy(1, {0, 20}));
    h.frames(30);
    EXPECT_NEAR(node->positionX(), 10, 1e-2);
    EXPECT_NEAR(node->positionY(), 125 + 10, 1e-2);  // a quarter turn at radius 125
    h.frames(30);
    EXPECT_NEAR(node->positionX(), 10 - 150, 1e-2);
    EXPECT_NEAR(node->positionY(), 20, 1e-2);
}

TEST_F(Actions, ActionsOfANodeThatIsNotRunningWait) {
    node->run(moveBy(0.5f, {30, 0}));
    // The node leaves the running state but stays in the scene, so its action is kept. None of the
    // 30 frames counts, and after onEnter() the move still needs its full half second.
    node->onExit();
    h.frames(30);
    EXPECT_FLOAT_EQ(node->positionX(), 0);
    node->onEnter();
    h.frames(30);
    EXPECT_FLOAT_EQ(node->positionX(), 30);
}

}  // namespace
