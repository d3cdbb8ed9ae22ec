// The frame: its order, catch-up, background, posted functions; the log; the sound front;
// what the harness lists as shown.
#include <gtest/gtest.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/support/Harness.h"
#include "tests/support/Shown.h"

using namespace engine;

namespace {

struct Frames : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    void SetUp() override { h.run(scene); }
};

class Updating : public Node {
public:
    // The log is the test's own string and must outlive the node. Updates are asked for before the
    // node has joined a scene.
    bool init(std::string* log) {
        log_ = log;
        scheduleUpdate();
        return true;
    }
    void update(float) override { *log_ += 'u'; }

private:
    std::string* log_;
};

TEST_F(Frames, OneFrameRunsActionsUpdatesTimersPostedFunctionsThenTheSceneChange) {
    std::string log;
    auto* node = create<Updating>(&log);
    scene->addChild(node);
    node->scheduleOnce(
        "t", [&](float) { log += 't'; }, 0);
    node->run(call([&] { log += 'a'; }));
    // Joining the thread makes sure that the function is queued before the frame begins. It must
    // not run on the posting thread, or 'p' would come first in the log.
    std::thread([&] { h.director().runOnMainThread([&] { log += 'p'; }); }).join();
    Scene* next = Scene::create();
    // The change is asked for before the frame, yet the old scene's node still gets its whole
    // frame; the new scene takes over at the end.
    h.director().replaceScene(next);
    h.frames(1);
    EXPECT_EQ(log, "autp");
    EXPECT_EQ(h.director().runningScene(), next);
}

TEST_F(Frames, ALateDisplayFrameIsCaughtUpByAtMostFourFrames) {
    struct Case {
        double seconds;
        uint64_t frames;
    };
    // A full second is worth 60 frames but only four are run, and 0.005 s is less than one frame
    // of about 0.0167 s, so none is.
    for (Case c : {Case{1.0 / 60, 1}, Case{3.0 / 60, 3}, Case{1.0, 4}, Case{0.005, 0}}) {
        uint64_t before = h.director().frame();
        h.director().advance(c.seconds);
        EXPECT_EQ(h.director().frame() - before, c.frames) << c.seconds;
        h.director().resume();  // forget what was carried
    }
    h.director().pause();
    h.director().advance(1);
    // The cases ran 1 + 3 + 4 + 0 = 8 frames, and the paused second added none. This also relies
    // on the setup running no frame.
    EXPECT_EQ(h.director().frame(), 8u);
}

TEST_F(Frames, TheLogCountsErrorsAssertsInTheGamesFormatAndHidesDebugLines) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be cleared before the test returns. The
    // debug switch is likewise put back, as both settings lie outside the fixture.
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // The error count is a running total that earlier tests may have raised, so only the
    // difference is compared.
    int before = errorCount();
    logDebug("hidden {}", 1);
    EXPECT_FALSE(check(1 + 1 == 3));
    setDebugLogging(true);
    logDebug("shown {}", 2);
    setDebugLogging(false);
    setLogSink({});
    // The failed check and the second debug line arrive; the first debug line never reaches the
    // sink. Of the two, only the check counts as an error.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("DirectorTest.cpp function:"), std::string::npos);
    EXPECT_NE(lines[0].find(" line:"), std::string::npos);
    EXPECT_EQ(lines[1], "shown 2");
    EXPECT_EQ(errorCount(), before + 1);
}

TEST_F(Frames, MusicCountsAsPlayingFromTheCallUntilStoppedEvenWithNoFile) {
    AudioEngine& audio = AudioEngine::instance();
    audio.playMusic("bg_menu.m4a");
    EXPECT_TRUE(audio.isMusicPlaying());
    h.background();
    EXPECT_TRUE(audio.isMusicPlaying());
    h.foreground();
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Playing the same file twice must give two different handles.
    EXPECT_NE(audio.playEffect("a.ogg"), audio.playEffect("a.ogg"));  // several at once
}

TEST_F(Frames, TheHarnessListsWhatShowsByWorldCentreAndSizeInDrawOrder) {
    // Eight by four pixels of four bytes each make the 128 bytes.
    Image image{8, 4, std::vector<uint8_t>(128, 255)};
    Ref<Texture> texture = create<Texture>(&h.display(), image, std::string("t.png"));
    Sprite* back = Sprite::createWithFrame([&] {
        SpriteFrame* f = SpriteFrame::create(texture, Rect(0, 0, 8, 4));
        f->setName("t.png");
        return f;
    }());
    back->setPosition(100, 50);
    back->setScale(2);
    scene->addChild(back);
    Sprite* hidden = Sprite::createWithTexture(texture);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Label* text = Label::createWithSystemFont("Hi", "", 20);
    text->setPosition(10, 10);
    // Added last but with z -1, the text is drawn before the sprites and so comes first in the
    // list. The hidden sprite is left out, which leaves two entries.
    scene->addChild(text, -1);
    auto shown = harness::listShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Hi");
    EXPECT_EQ(shown[1].picture, "t.png");
    EXPECT_FLOAT_EQ(shown[1].x, 100);
    // The list gives the size after scaling: 8 by 4 at scale 2 is 16 by 8, around the centre at
    // 100.
    EXPECT_FLOAT_EQ(shown[1].w, 16);
    EXPECT_FLOAT_EQ(shown[1].h, 8);
}

}  // namespace

// A second harness in the same process starts from a clean director.
TEST(Reset, ASecondRunStartsAsTheFirstDid) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        harness::Harness h;
        Scene* scene = Scene::create();
        h.run(scene);
        h.director().runOnMainThread([] {});
        Node* node = Node::create();
        scene->addChild(node);
        node->run(moveBy(1, {60, 0}));
        int fired = 0;
        node->schedule(
            "tick", [&](float) { ++fired; }, 0);
        // The first run lets the move finish at 60 and the timer fire 90 times. The second runs
        // one frame, so time, timers or actions left over from the first would show as more than
        // one unit or one tick.
        h.frames(run == 0 ? 90 : 1);
        EXPECT_NEAR(node->positionX(), run == 0 ? 60 : 1, 1e-3);
        EXPECT_EQ(fired, run == 0 ? 90 : 1);
    }
}

// Actions stopped by the reset's cleanup hold pictures of the display that goes with it:
// the reset lets go of them, not the next run's first frame.
TEST(Reset, LetsGoOfTheActionsItStops) {
    // Declared outside the block so that it outlives the harness, whose destructor does the reset.
    Ref<Action> held;
    {
        harness::Harness h;
        Scene* scene = Scene::create();
        h.run(scene);
        Node* node = Node::create();
        scene->addChild(node);
        held = node->run(repeatForever(rotateBy(1, 90)));
        h.frames(2);
        // While the action runs, others hold it too; without this the final count of 1 would prove
        // nothing.
        EXPECT_GT(held->referenceCount(), 1);
    }
    EXPECT_EQ(held->referenceCount(), 1);
}

// A node held outside the scene, whose holder goes just before the reset, is freed by the
// reset's own drain: the actions that it stops then are let go as well.
TEST(Reset, LetsGoOfTheActionsOfTheNodesItFrees) {
    Ref<Action> held;
    {
        harness::Harness h;
        h.run(Scene::create());
        // Locals are destroyed in reverse order, so the holder goes before the harness does. The
        // node has no other owner, and as it never enters a scene its action waits without being
        // dropped.
        Ref<Node> holder = Node::create();
        Node* node = Node::create();
        holder->addChild(node);
        held = node->run(repeatForever(rotateBy(1, 90)));
        h.frames(2);
        EXPECT_GT(held->referenceCount(), 1);
    }
    EXPECT_EQ(held->referenceCount(), 1);
}
