// Timer and update rules: due times, carried remainders, keys, order and suspension.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// The harness is declared first, so it is built before Scene::create and Node::create run.
// Expected frame numbers count the first frame stepped after SetUp as 1.
struct Fixture : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    Node* node = Node::create();
    std::vector<uint64_t> fired;
    void SetUp() override {
        scene->addChild(node);
        h.run(scene);
    }
    // The callback notes the frame it runs in and ignores its float argument. It captures the
    // fixture, so it must not run once the test object is gone.
    Scheduler::Callback record() {
        return [this](float) { fired.push_back(h.director().frame()); };
    }
};

struct Due {
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<uint64_t> expected;
};

class TimerDue : public Fixture, public ::testing::WithParamInterface<Due> {};

TEST_P(TimerDue, FiresOnTheFramesItIsDue) {
    const Due& d = GetParam();
    // The rows can share the key "t", since each parameter runs on a fresh fixture with its own
    // node.
    node->schedule("t", record(), d.interval, d.repeat, d.delay);
    h.frames(d.frames);
    EXPECT_EQ(fired, d.expected);
}

// Without a delay the first firing waits one whole interval: 0.1 s is 6 frames, so the fifth row
// starts at 6. Its 30 frames also reach 24 and 30, where a timer that ignored its repeat count
// would still fire. In the last row the delay replaces the first interval: 0.5 s is frame 30, then
// 0.05 s adds three frames each time.
INSTANTIATE_TEST_SUITE_P(Scheduler, TimerDue,
                         ::testing::Values(Due{0, 0, 0.25f, 20, {15}},               // 0.25 s is 15 frames
                                           Due{0, 0, 1.0f / 60, 3, {1}},             // one frame: the next
                                           Due{0, 0, 0.001f, 3, {1}},                // less: the next too
                                           Due{0, kRepeatForever, 0, 3, {1, 2, 3}},  // interval 0: each frame
                                           Due{0.1f, 2, 0, 30, {6, 12, 18}},  // repeat 2: three firings
                                           Due{0.05f, kRepeatForever, 0.5f, 36, {30, 33, 36}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Fixture, ShortIntervalFiresSeveralTimesInOneFrameAndCarriesTheRest) {
    int count = 0;
    node->schedule(
        "fast", [&](float) { ++count; }, 0.007f);
    h.frames(1);
    EXPECT_EQ(count, 2);  // 16.7 ms: two firings, 2.7 ms carried
    // Three frames make 50 ms, which holds seven intervals of 7 ms. If each frame dropped its
    // remainder, the count would be 3 x 2 = 6.
    h.frames(2);
    EXPECT_EQ(count, 7);  // 50 ms in all
}

TEST_F(Fixture, UnscheduledByItsOwnCallbackFiresNoMore) {
    int count = 0;
    // A frame of 16.7 ms has room for sixteen firings at 1 ms, so a count of 1 shows that
    // unscheduling also ends the firings still due in the same frame.
    node->schedule(
        "self",
        [&](float) {
            ++count;
            node->unschedule("self");
        },
        0.001f);
    h.frames(5);
    EXPECT_EQ(count, 1);
}

TEST_F(Fixture, PendingKeyIsKeptAndAOneShotMayRescheduleItselfWhileRunning) {
    node->scheduleOnce("k", record(), 0.5f);
    node->scheduleOnce(
        "k", [](float) { FAIL(); }, 0.1f);  // pending: changes nothing
    // Thirty frames pass both due times, frame 6 for the refused timer and frame 30 for the kept
    // one.
    h.frames(30);
    EXPECT_EQ(fired, (std::vector<uint64_t>{30}));
    int again = 0;
    node->scheduleOnce(
        "chain",
        [&](float) {
            // The first firing makes the count 1 and schedules the second callback under the key
            // that is still running; that one makes it 2 and schedules nothing. If a running
            // one-shot still held its key, the count would stay at 1.
            if (++again < 3) {
                node->scheduleOnce(
                    "chain", [&](float) { ++again; }, 0);
            }
        },
        0);
    h.frames(3);
    EXPECT_EQ(again, 2);
}

TEST_F(Fixture, OrderOfSchedulingIsOrderOfFiringAlsoAfterASuspension) {
    std::string order;
    Node* other = Node::create();
    scene->addChild(other);
    node->schedule(
        "a", [&](float) { order += 'a'; }, 0);
    other->schedule(
        "b", [&](float) { order += 'b'; }, 0);
    h.frames(1);
    node->onExit();  // suspended: waits and loses nothing
    h.frames(2);
    node->onEnter();
    h.frames(1);
    // Frame 1 gives "ab", the two suspended frames "b" each, and the last "ab": the resumed timer
    // keeps its place before "b".
    EXPECT_EQ(order, "abbbab");
}

TEST_F(Fixture, RemovingTheNodeDropsItsTimersEvenWhenItIsAddedElsewhere) {
    node->schedule("t", record(), 0);
    // The extra reference keeps the node alive between its two parents; it is given back once the
    // scene holds the node again.
    node->retain();
    node->removeFromParent();
    scene->addChild(node);
    node->release();
    h.frames(3);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Fixture, TimeScaleSpeedsTimersUp) {
    h.director().setTimeScale(2);
    node->scheduleOnce("t", record(), 0.5f);
    h.frames(20);
    // At scale 2 a frame counts as 1/30 s, so 0.5 s is over after 15 frames.
    EXPECT_EQ(fired, (std::vector<uint64_t>{15}));
}

TEST_F(Fixture, ACallbackMayFreeItsOwnNode) {
    Node* doomed = Node::create();
    scene->addChild(doomed);
    int count = 0;
    doomed->schedule(
        "t",
        [&, doomed](float) {
            ++count;
            doomed->removeFromParent();
            // This call uses the node after its removal, so it relies on the node outliving the
            // callback.
            doomed->schedule(
                "again", [&](float) { ++count; }, 0);
        },
        0);
    h.frames(3);
    EXPECT_EQ(count, 1);  // removed, it no longer runs; freed at the frame's end, it never fires
}

}  // namespace
