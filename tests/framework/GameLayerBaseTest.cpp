/*
 * Drives the common game layer through a small recording subclass inside a simulated frame loop.
 * The fixture sets the game type and registers the pause picture, start() puts a probe layer into
 * a running scene, and the tests then feed it time, touches, contacts or the back key. The probe
 * writes down what its hooks receive, in order of arrival. Many checks read shared state, such as
 * the running layer instance, the global data and the scene manager, so the order in which a test
 * sets, creates and reads things matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/GameLayerBaseFactory.h"
#include "Classes/scene/SceneBase/GameSlideLayerBase.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/host/RecordingHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "tests/framework/Pictures.h"
#include "tests/support/Harness.h"

using engine::Vec2;

namespace {

/// A game that records what the base hands to its hooks.
class ProbeLayer : public GameSlideLayerBase {
public:
    // One call of the physics hook. The pointers own nothing, so they are good only while the
    // sprites live.
    struct Contact {
        engine::Node* self;
        engine::Node* other;
        Vec2 point;
    };
    static ProbeLayer* create(int mode = 0) { return engine::create<ProbeLayer>(mode); }
    using GameSlideLayerBase::init;
    // Stores the slide mode before the base is set up, then calls GameLayerBase::init directly.
    // The using line above keeps the inherited init overloads visible, which this one would
    // otherwise hide.
    bool init(int mode) {
        setSlideMode(mode);
        return GameLayerBase::init(false);
    }
    void dealWithPhysicsNode02(engine::Node* self, engine::Node* other, Vec2 point) override {
        contacts.push_back({self, other, point});
    }
    // A tap is recorded as None, so taps and swipes share one list and their order can be compared
    // in one go.
    void touchFunc() override { swipes.push_back(GLDirection::None); }
    void slideDirection(GLDirection direction) override { swipes.push_back(direction); }

    std::vector<Contact> contacts;
    std::vector<GLDirection> swipes;
};

class GameLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::getInstance()->setGameType(GameType::Ladder);
        addPicture("btn_pause.png", 100, 80);
    }
    // Makes the scene current before the layer joins it, then lets one frame pass, so a test
    // receives a layer that has already been through the loop.
    ProbeLayer* start(engine::Scene* scene, int mode = 0) {
        harness.run(scene);
        ProbeLayer* layer = ProbeLayer::create(mode);
        scene->addChild(layer);
        keepScene = scene;  // a switch to another screen must not free them under the test
        keepLayer = layer;
        harness.frames(1);
        return layer;
    }

    // Declared before the two references, so it is destroyed after them: the scene and layer are
    // let go while the harness still exists.
    harness::Harness harness;
    engine::Ref<engine::Scene> keepScene;
    engine::Ref<ProbeLayer> keepLayer;
};

}  // namespace

TEST_F(GameLayerTest, InitBuildsTheFrameOfEveryGame) {
    ProbeLayer* layer = start(engine::Scene::create());
    EXPECT_EQ(GameLayerBase::instance, layer);
    EXPECT_EQ(layer->contentSize(), engine::Size(1080, 1920));
    ASSERT_NE(layer->getGameSpeedController(), nullptr);
    EXPECT_EQ(layer->getGameSpeedController()->parent(), layer);
    EXPECT_EQ(layer->getScoreNode(), nullptr);
    EXPECT_EQ(layer->getGameBackground(), nullptr);
    EXPECT_FALSE(layer->getGameStart() || layer->getGameStop() || layer->getGamePause());
    // The menu's very high z order sorts it behind all other children in the list, which is why
    // back() finds it.
    auto* menu = dynamic_cast<engine::Menu*>(layer->children().back());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->localZ(), 100000);
    engine::Node* pause = menu->children().front();
    engine::Rect box = pause->worldBoundingBox();
    // The 100 x 80 picture at scale 0.75 measures 75 x 60. Its right and top edges, not its
    // centre, keep 30 units from the window's edges.
    EXPECT_NEAR(box.maxX(), 1080 - 30, 0.01f);
    EXPECT_NEAR(box.maxY(), 1920 - 30, 0.01f);
    EXPECT_FLOAT_EQ(pause->scale(), 0.75f);

    layer->pauseGame();
    EXPECT_TRUE(layer->getGamePause() && layer->getGameSpeedController()->getPaused());
    layer->continueGame();
    EXPECT_FALSE(layer->getGamePause() || layer->getGameSpeedController()->getPaused());
    // continueGame has just released the controller, so a paused state here can only come from
    // showing the continue page.
    layer->showContinuePage();
    EXPECT_TRUE(layer->getGameSpeedController()->getPaused());
}

TEST_F(GameLayerTest, TheRunningInstanceGoesWithItsLayer) {
    // Created first, so the layer made by start() takes over the instance from it.
    engine::Ref<ProbeLayer> older = ProbeLayer::create();
    ProbeLayer* newer = start(engine::Scene::create());
    older.reset();  // a layer that is no longer the running one leaves the instance alone
    EXPECT_EQ(GameLayerBase::instance, newer);
    // The fixture's own references must go before the scene is replaced. Otherwise they would keep
    // the layer alive, and the instance would stay set.
    keepScene.reset();
    keepLayer.reset();
    harness.run(engine::Scene::create());
    harness.frames(1);
    EXPECT_EQ(GameLayerBase::instance, nullptr);
}

TEST_F(GameLayerTest, ALaterGameOverReplacesThePendingOne) {
    ProbeLayer* layer = start(engine::Scene::create());
    layer->addScoreNode();
    layer->getScoreNode()->setScore(7);
    layer->gameOver(1);
    harness.seconds(0.5f);
    layer->gameOver(1);
    // At 60 frames a second the first call would have come due 30 frames into this wait. A count
    // of 0 after 59 frames shows that the second call cancelled it and began a full second of its
    // own, which ends on the next frame.
    harness.frames(59);
    EXPECT_EQ(layer->getGameOverCount(), 0);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::None);
    harness.frames(1);
    EXPECT_EQ(layer->getGameOverCount(), 1);
    EXPECT_EQ(GlobalData::getInstance()->getGameScore(GameType::Ladder), 7);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::GameOver);
}

TEST_F(GameLayerTest, AGameWithoutAScoreDisplayScoresNothing) {
    // The stored 40 makes the test meaningful: reading 0 afterwards proves that game over wrote a
    // score and did not just leave the old one.
    GlobalData::getInstance()->refreshGameScore(GameType::Ladder, 40);
    ProbeLayer* layer = start(engine::Scene::create());
    layer->gameOver(0);
    harness.frames(1);
    EXPECT_EQ(GlobalData::getInstance()->getGameScore(GameType::Ladder), 0);
}

TEST_F(GameLayerTest, EachContactReachesTheGameFromBothSides) {
    // Replaces the type chosen in SetUp and must come before start(), which creates the layer.
    GlobalData::getInstance()->setGameType(GameType::Battle);  // a game with physics
    engine::Scene* scene = engine::Scene::createWithPhysics();
    ProbeLayer* layer = start(scene);
    GLSPrite* hero = GLSPrite::create();
    GLSPrite* coin = GLSPrite::create();
    for (GLSPrite* sprite : {hero, coin}) {
        sprite->setContentSize({40, 40});
        // Both sprites stand on the same spot, so their boxes overlap as soon as the world steps.
        sprite->setPosition(300, 300);
        layer->addChild(sprite);
    }
    hero->tiePhysicsBox(kHeroBitmask, kHeroTag, {40, 40}, false);
    coin->tiePhysicsBox(kTouchableBitmask, kCoinTag, {40, 40}, false);
    harness.frames(1);
    // A single contact calls the hook twice, once with each sprite as self. Which sprite comes
    // first is left open, so the checks below only compare the two calls with each other.
    ASSERT_EQ(layer->contacts.size(), 2u);
    const auto& first = layer->contacts[0];
    const auto& second = layer->contacts[1];
    EXPECT_EQ(first.self, second.other);
    EXPECT_EQ(first.other, second.self);
    EXPECT_TRUE(first.self == hero || first.self == coin);
    EXPECT_EQ(first.point, second.point);

    // Away from the scene the layer hears no more contacts.
    layer->removeFromParent();
    // The sprites go directly under the scene, so they can still touch each other without the
    // layer.
    scene->addChild(hero);
    scene->addChild(coin);
    // The hero moves away alone for one frame to end the old overlap. Putting the coin on it
    // afterwards begins a new contact, which a layer still listening would record.
    hero->setPosition(600, 600);
    harness.frames(1);
    coin->setPosition(600, 600);
    harness.frames(1);
    EXPECT_EQ(layer->contacts.size(), 2u);
}

TEST_F(GameLayerTest, TouchesThatEndNearTheirStartAreTapsOthersSwipes) {
    ProbeLayer* layer = start(engine::Scene::create());
    // If the second entry added another touch listener, the gestures below would be recorded twice
    // and the list would not match.
    layer->onEnter();  // entering twice is harmless
    // Plays a whole gesture of down, one move halfway and up, where by is the offset from start to
    // end.
    auto swipe = [&](Vec2 from, Vec2 by) {
        harness.down(from.x, from.y);
        harness.move(from.x + by.x / 2, from.y + by.y / 2);
        harness.up(from.x + by.x, from.y + by.y);
    };
    swipe({500, 500}, {30, 40});     // exactly 50 units: a tap
    swipe({500, 500}, {0, 300});     // straight up
    swipe({500, 500}, {100, 100});   // on the boundary at pi/4: up
    swipe({500, 500}, {-100, 100});  // at 3 pi/4: left
    swipe({500, 500}, {0, -300});
    swipe({500, 500}, {300, -10});
    // A boundary angle belongs to the sector that begins there, going counterclockwise: pi/4 is
    // already up and 3 pi/4 already left. The last swipe, just below the horizontal, shows that
    // the right sector wraps around 0.
    EXPECT_EQ(layer->swipes,
              (std::vector<GLDirection>{GLDirection::None, GLDirection::Up, GLDirection::Up,
                                        GLDirection::Left, GLDirection::Down, GLDirection::Right}));
}

TEST(GameSlideLayer, SlideModesSplitTheCircleDifferently) {
    constexpr float kPi = 3.14159265f;
    // Angles are in radians, counterclockwise from the right. The three directions are the results
    // expected for slide modes 0, 1 and 2.
    struct Case {
        float angle;
        GLDirection fourWays, noDown, sideways;
    };
    using D = GLDirection;
    // Mode 1 shares the lower quarter between left and right, changing at 1.5 pi. Mode 2 knows
    // only the two sides and changes at pi/2 and 1.5 pi, each boundary going to the side that
    // begins there.
    for (Case c : {Case{0, D::Right, D::Right, D::Right}, Case{kPi / 2, D::Up, D::Up, D::Left},
                   Case{kPi * 0.4f, D::Up, D::Up, D::Right}, Case{kPi, D::Left, D::Left, D::Left},
                   Case{kPi * 1.4f, D::Down, D::Left, D::Left}, Case{kPi * 1.5f, D::Down, D::Right, D::Right},
                   Case{kPi * 1.9f, D::Right, D::Right, D::Right}}) {
        EXPECT_EQ(GameSlideLayerBase::directionForAngle(c.angle, 0), c.fourWays) << c.angle;
        EXPECT_EQ(GameSlideLayerBase::directionForAngle(c.angle, 1), c.noDown) << c.angle;
        EXPECT_EQ(GameSlideLayerBase::directionForAngle(c.angle, 2), c.sideways) << c.angle;
    }
}

TEST_F(GameLayerTest, TheCardShowsExceptOnAReplay) {
    ProbeLayer* layer = start(engine::Scene::create());
    int started = 0;
    EXPECT_TRUE(layer->addGuideLayer([&] { ++started; }, true));
    ASSERT_NE(layer->getGuideLayer(), nullptr);
    EXPECT_EQ(layer->getGuideLayer()->parent(), layer);
    // While the card is up the callback has to wait.
    EXPECT_EQ(started, 0);

    // A replay from the game-over screen: the pending switches are never run here.
    SceneManager::getInstance()->gotoScene(SceneType::GameOver);
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    ProbeLayer* replay = ProbeLayer::create();
    // Without a card nothing would start the game later, so the callback runs at once, inside the
    // call.
    EXPECT_FALSE(replay->addGuideLayer([&] { ++started; }, true));
    EXPECT_EQ(started, 1);
    // An empty callback is accepted on this path as well.
    EXPECT_FALSE(replay->addGuideLayer({}, true));
    // Only the game type changes here, and that is enough for the card to show again and the
    // callback to wait.
    GlobalData::getInstance()->setGameType(GameType::Ninja);
    EXPECT_TRUE(replay->addGuideLayer([&] { ++started; }, true));
    EXPECT_EQ(started, 1);
}

TEST_F(GameLayerTest, TheBackKeyQuitsOnlyFromTheFirstPageAndHome) {
    engine::RecordingHost host;
    engine::setHost(&host);
    start(engine::Scene::create());
    harness.back();  // no screen yet
    EXPECT_TRUE(host.calls().empty());
    SceneManager::getInstance()->gotoScene(SceneType::Home);
    // Cleared after the switch of screen, so that only calls caused by the back key are counted.
    host.clear();
    harness.back();
    EXPECT_EQ(host.calls().size(), 1u);
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    host.clear();
    harness.back();
    EXPECT_TRUE(host.calls().empty());
    // The host is a local object, so it must be detached before it goes out of scope, or the
    // engine would keep a dangling pointer.
    engine::setHost(nullptr);
}

TEST(GameLayerFactory, OnlyTheLadderHasALayerYet) {
    harness::Harness harness;
    GameLayerBaseFactory* factory = GameLayerBaseFactory::getInstance();
    for (int type : {2, 4, 5, 6, 8, 9, 10, 12, 13, 49, 52, -1}) {
        EXPECT_EQ(factory->createGameLayerBase(static_cast<GameType>(type)), nullptr) << type;
    }
    // Both ladder types produce the same class and differ only in the automatic flag checked
    // below.
    auto* automatic = dynamic_cast<LadderGameLayerBase*>(factory->createGameLayerBase(GameType::Ladder));
    auto* manual = dynamic_cast<LadderGameLayerBase*>(factory->createGameLayerBase(GameType::LadderManual));
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(automatic->getAutoMode());
    EXPECT_FALSE(manual->getAutoMode());
    // Creating a layer is enough to make it the instance, even with no scene, and the latest one
    // wins.
    EXPECT_EQ(GameLayerBase::instance, manual);
}
