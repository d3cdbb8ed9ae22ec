// Touch routing: front to back by tree order, claims and swallowing, all-at-once listeners,
// multi-touch off, cut-off touches; and notifications changed from inside.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

struct Input : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    std::string log;
    void SetUp() override { h.run(scene); }
    EventDispatcher& events() { return h.director().events(); }

    // Adds a node whose listener writes its name with b, m or e to the log. The value of claims is
    // what onBegan returns, so a node that does not claim logs the b alone.
    Node* listening(const char* name, bool claims, bool swallow, int z = 0, float globalZ = 0) {
        Node* n = Node::create();
        n->setGlobalZ(globalZ);
        scene->addChild(n, z);
        auto l = events().addTouchListener(n, swallow);
        // The callbacks run long after this call, so they capture a copy of the name, not the
        // pointer.
        std::string s = name;
        l->onBegan = [this, s, claims](Touch&) {
            log += s + "b ";
            return claims;
        };
        l->onMoved = [this, s](Touch&) { log += s + "m "; };
        l->onEnded = [this, s](Touch&) { log += s + "e "; };
        return n;
    }
    // Capital letters mark the listeners that get all touches at once. Moves are not logged for
    // them.
    void all(const char* name) {
        auto l = events().addMultiTouchListener(scene);
        std::string s = name;
        l->onBegan = [this, s](auto&) { log += s + "B "; };
        l->onEnded = [this, s](auto&) { log += s + "E "; };
    }
};

TEST_F(Input, OfferedFrontToBackAndASwallowingClaimEndsTheOffer) {
    listening("back", true, false, 0);
    // If global z counted for touches, -100 would put this node behind the other and "backb" would
    // come first.
    listening("front", true, true, 1, -100);  // global z changes drawing only
    all("all");
    h.down(1, 1);
    h.up(1, 1);
    EXPECT_EQ(log, "frontb fronte ");
}

TEST_F(Input, UnswallowedTouchesReachEveryClaimAndTheAllAtOnceListeners) {
    listening("a", true, false);
    listening("b", false, false);
    all("all");
    h.down(1, 1);
    h.move(2, 2);
    h.up(2, 2);
    // With equal z the node added later is offered the touch first, so b comes before a. It does
    // not claim, and hence gets neither the move nor the end.
    EXPECT_EQ(log, "bb ab allB am ae allE ");
}

TEST_F(Input, WithMultiTouchOffFurtherFingersAreIgnored) {
    listening("a", true, false);
    h.down(1, 1, 0);
    h.down(5, 5, 1);
    // The release of the ignored finger must not end the touch that a has claimed; only finger 0
    // does so.
    h.up(5, 5, 1);
    h.up(1, 1, 0);
    EXPECT_EQ(log, "ab ae ");
    log.clear();
    events().setMultiTouch(true);
    h.down(1, 1, 0);
    h.down(5, 5, 1);
    EXPECT_EQ(log, "ab ab ");
}

TEST_F(Input, CutOffTouchesEndLikeAReleaseAndWaitingNodesTakeNothing) {
    Node* n = listening("a", true, false);
    h.down(1, 1);
    h.background();
    EXPECT_EQ(log, "ab ae ");
    h.foreground();
    // The listener is still registered, but its node no longer runs, so the next touch adds
    // nothing to the log.
    n->onExit();
    h.down(1, 1);
    EXPECT_EQ(log, "ab ae ");
}

TEST_F(Input, ADisabledDispatcherReachesNoListenerAndForgetsTouchesThatEndMeanwhile) {
    Node* n = listening("a", true, false);
    int backs = 0;
    events().addKeyListener(n, [&backs] { ++backs; });
    h.down(1, 1);
    events().setEnabled(false);
    h.move(2, 2);
    h.up(2, 2);  // its end is forgotten, so the next finger is not the second one
    h.down(3, 3, 1);
    h.back();
    events().setEnabled(true);
    h.down(4, 4, 2);
    h.up(4, 4, 2);
    h.back();
    // The first touch logs its b but never its e, because it ended while the dispatcher was off.
    // Finger 1, put down in that time, does not count either, so finger 2 is served as a first
    // finger.
    EXPECT_EQ(log, "ab ab ae ");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(events().touchesDown(), 0);
}

TEST_F(Input, AListenerMayRemoveItsOwnNodeFromInside) {
    Node* n = Node::create();
    scene->addChild(n);
    auto l = events().addTouchListener(n, true);
    l->onBegan = [n](Touch&) {
        n->removeFromParent();
        return true;
    };
    l->onEnded = [this](Touch&) { log += "ended "; };
    h.down(1, 1);
    h.frames(1);
    // The touch was claimed before the node went, yet its end must not reach the removed listener.
    h.up(1, 1);
    EXPECT_EQ(log, "");
}

TEST_F(Input, ObserversMayRemoveThemselvesAndAddOthersInside) {
    auto& center = NotificationCenter::instance();
    int first = 0, second = 0;
    int a = 0, b = 0;
    // The addresses of a and b serve only as keys for the observers.
    center.add(&a, "EVENT_X", [&](Object*) {
        ++first;
        center.remove(&a, "EVENT_X");
        center.add(&b, "EVENT_X", [&](Object*) { ++second; });
    });
    center.post("EVENT_X");
    center.post("EVENT_X");
    EXPECT_EQ(first, 1);
    // Two posts but one call: the observer added during the first post is not reached until the
    // second.
    EXPECT_EQ(second, 1);
    // The center is shared by the whole process and this callback refers to locals, so it must be
    // gone before the test returns.
    center.removeAll(&b);
    EXPECT_EQ(center.count("EVENT_X"), 0);
}

}  // namespace
