// The spare props and effects, each built in a running scene.
#include <cmath>

#include "Classes/scene/SceneBase/GLGameLoadingLayer.h"
#include "Classes/scene/SceneBase/GLHuabanSprite.h"
#include "Classes/scene/SceneBase/GLRoleDeadSprite.h"
#include "Classes/scene/SceneBase/GLSceneNode.h"
#include "Classes/scene/SceneBase/GLScrollLine.h"
#include "Classes/scene/SceneBase/GLSkateBoard.h"
#include "Classes/scene/SceneBase/GLSpringSprite.h"
#include "Classes/scene/SceneBase/GLTouchNode.h"
#include "Classes/util/VKMathUtil.h"
#include "Classes/view/ScrollImage.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Label.h"
#include "tests/screens/ScreenFixture.h"

using engine::Vec2;

namespace {

// The pieces under test take their pictures from the atlases, so these are loaded before a test
// body creates its first piece.
class SparePiecesTest : public ScreenTest {
protected:
    SparePiecesTest() { loadAtlases(false); }
    // The tolerance is a parameter because anchors are fractions of a size: 0.01 would hide an
    // error of several units on a tall sprite, so they are compared at 1e-5.
    static bool near(Vec2 a, Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
};

}  // namespace

TEST_F(SparePiecesTest, TheGameLoadingLayerLoadsAMomentAfterShowingAndThenGoes) {
    int loads = 0;
    // The reference keeps the layer alive after it has left the scene, so that its parent can
    // still be read below.
    engine::Ref<GLGameLoadingLayer> loading(add(GLGameLoadingLayer::create([&] { ++loads; })));
    auto labels = allOf<engine::Label>(loading);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text(), "LOADING...");
    EXPECT_TRUE(near(labels[0]->position(), {540, 960}));
    EXPECT_FALSE(allOf<engine::Sprite>(loading).empty());  // the background
    // The callback must wait until the layer has been drawn: it has not run after five frames, and
    // has run once after seven.
    game.frames(5);
    EXPECT_EQ(loads, 0);
    game.frames(2);
    EXPECT_EQ(loads, 1);
    // Brackets the moment of leaving: 0.45 s after the load was seen the layer is still in the
    // scene, and 0.1 s later it is gone without a second load.
    game.seconds(0.45f);
    EXPECT_EQ(loading->parent(), scene);
    game.seconds(0.1f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(loading->parent(), nullptr);
    int errors = engine::errorCount();
    // A layer with nothing to load is refused with null and one logged error.
    EXPECT_EQ(GLGameLoadingLayer::create(nullptr), nullptr);
    EXPECT_EQ(engine::errorCount(), errors + 1);
}

TEST_F(SparePiecesTest, AFallenHeroShowsItsBodyUpsideDownAndItsPiecesByTheTable) {
    struct Case {
        RoleDeadType type;
        Vec2 first, last;
    };
    // The expected places of the first and the last of the eight pieces, for each of the two
    // types; the six between them are checked only by count.
    const Case cases[] = {{RoleDeadType(0), {-53, 74}, {49, -31}}, {RoleDeadType(1), {148, 175}, {105, 180}}};
    for (const Case& c : cases) {
        GLRoleSprite* hero = add(GLRoleSprite::create(AnimType::Walk, 200));
        // showDead changes the hero it is given: it swaps the picture, turns the sprite over and
        // adds the pieces as children.
        GLRoleDeadSprite::showDead(hero, c.type);
        std::string kind = std::to_string(int(c.type));
        EXPECT_EQ(hero->pictureName(), "dorvin_db_" + kind + "_0.png");
        EXPECT_TRUE(hero->hasPicture());
        EXPECT_FLOAT_EQ(hero->rotation(), 180);
        const auto& pieces = hero->children();
        // Must hold before front() and back() are used, which are undefined on an empty list.
        ASSERT_EQ(pieces.size(), 8u);
        EXPECT_TRUE(near(pieces.front()->position(), c.first));
        EXPECT_TRUE(near(pieces.back()->position(), c.last));
        auto* piece = static_cast<engine::Sprite*>(pieces.back());
        EXPECT_EQ(piece->pictureName(), "dorvin_db_" + kind + "_3.png");
        EXPECT_TRUE(piece->hasPicture());
        EXPECT_FLOAT_EQ(piece->rotation(), 0);
    }
}

TEST_F(SparePiecesTest, ASpringStretchesAndSqueezesFromItsFootAndCarriesAHero) {
    GLSpringSprite* spring = add(GLSpringSprite::create());
    EXPECT_EQ(spring->pictureName(), "gl_spring.png");
    EXPECT_EQ(spring->anchor(), (Vec2{0.5f, 0}));
    // A new spring is squeezed flat. With the anchor at its foot, the change of scale moves only
    // the top.
    EXPECT_FLOAT_EQ(spring->scaleY(), 0);
    spring->springOut(0.5f);
    game.seconds(0.5f);
    EXPECT_FLOAT_EQ(spring->scaleY(), 1);
    spring->springIn(0.25f);
    game.seconds(0.25f);
    EXPECT_FLOAT_EQ(spring->scaleY(), 0);
    // The percentage is the share squeezed away, not the share left: 0.25 gives a height of 1 -
    // 0.25 = 0.75, and 0 is the full spring.
    spring->setPercentage(0.25f);
    EXPECT_FLOAT_EQ(spring->scaleY(), 0.75f);
    // Stopping in the middle of a stretch must drop the running action as well as hide the spring;
    // the next bounce shows it again.
    spring->springOut(1);
    spring->stopSpring();
    EXPECT_FALSE(spring->isVisible());
    EXPECT_EQ(spring->runningActionCount(), 0);
    spring->springInOutInOut();
    EXPECT_TRUE(spring->isVisible());

    GLRoleSpringSprite* hero = add(GLRoleSpringSprite::create(AnimType::Walk, 200));
    GLSpringSprite* under = hero->getSpring();
    EXPECT_EQ(under->localZ(), -1);
    under->setPercentage(0);  // full height: 120
    game.frames(1);
    float height = hero->contentSize().height;
    // The spring's foot lies 120 below a point 30 above the hero's lower edge, so at y = -90. The
    // hero's anchor is at that same depth, so placing the hero places the foot of its spring.
    EXPECT_TRUE(near(under->position(), {hero->contentSize().width / 2, 30 - 120}));
    EXPECT_TRUE(near(hero->anchor(), {0.5f, -90 / height}, 1e-5f));
}

TEST_F(SparePiecesTest, ASkateboardRollsItsWheelsAndTurnsOverToItsGrandparent) {
    GLHuabanSprite* board = GLHuabanSprite::create();
    EXPECT_EQ(board->pictureName(), "gl_huaban.png");
    EXPECT_TRUE(near(board->getWheel(0)->position(), {39, 12}));
    EXPECT_TRUE(near(board->getWheel(1)->position(), {123, 12}));
    EXPECT_FLOAT_EQ(board->getWheel(0)->getFactSize(false).height, 20);
    // The holder has an offset and a scale of its own, so that the change of parent below has
    // something to make up for.
    auto* holder = engine::Node::create();
    holder->setPosition(100, 200);
    holder->setScale(2);
    holder->addChild(board);
    add(holder);
    board->roll(1, true, 0);
    game.seconds(1);
    EXPECT_NEAR(board->getWheel(0)->rotation(), 720, 0.01f);
    board->roll(0.5f, false, 1);
    // If both rolls ran, the wheel would turn back twice as far and miss the angle expected below.
    board->roll(0.5f, false, 1);  // the second replaces the first
    game.seconds(0.5f);
    // The backward roll follows the fall curve rather than an even speed, so the expected angle
    // comes from the same helper, starting at the 720 degrees reached before.
    float fall = VKMathUtil::getInstance()->getFallHeight(720, 1, 0.5f);
    EXPECT_NEAR(board->getWheel(1)->rotation(), 720 - fall, 0.05f);
    board->roll(1, true, 0);
    // Stopped before a frame has run, the new roll must leave the wheel at its old angle.
    board->stopRoll();
    game.frames(5);
    EXPECT_NEAR(board->getWheel(1)->rotation(), 720 - fall, 0.05f);

    board->setPosition(10, 0);
    // Taken before the move. Under the holder the board's 10 units count double, so it stands at
    // 100 + 2 * 10 = 120 across and 200 up.
    Vec2 onScreen = board->worldPosition();
    board->overTurn(0.5f, {400, 300}, 100);
    // The board passes from the holder to the holder's parent, the scene. To look unchanged it
    // must take over the holder's scale, hence 2, and its target (400, 300) is then in scene
    // units.
    EXPECT_EQ(board->parent(), scene);
    EXPECT_TRUE(near(board->worldPosition(), onScreen, 0.01f));
    EXPECT_FLOAT_EQ(board->scale(), 2);
    game.seconds(0.5f);
    EXPECT_TRUE(near(board->position(), {400, 300}, 0.01f));

    GLRoleWheelSprite* rider = add(GLRoleWheelSprite::create());
    GLHuabanSprite* under = rider->getBoard();
    EXPECT_FLOAT_EQ(rider->getRoleHeight(), 80);
    EXPECT_EQ(under->localZ(), -1);
    EXPECT_FLOAT_EQ(under->scale(), 1.25f);
    EXPECT_TRUE(near(under->position(), {rider->contentSize().width / 2, -30}));
    // The anchor lies at the board's own level, 30 units below the rider's lower edge, so the
    // rider is placed by its board.
    EXPECT_TRUE(near(rider->anchor(), {0.5f, -30 / rider->contentSize().height}, 1e-5f));
}

TEST_F(SparePiecesTest, APlainSkateBoardSpinsItsWheelsFromTheStart) {
    GLSkateBoard* board = add(GLSkateBoard::create());
    EXPECT_EQ(board->contentSize(), (engine::Size{250, 75}));
    // The wheels stand 80 units either side of the middle of the 250 wide board, at 45 and 205.
    EXPECT_FLOAT_EQ(board->getWheel(0)->positionX(), 125 - 80);
    EXPECT_FLOAT_EQ(board->getWheel(1)->positionX(), 125 + 80);
    EXPECT_FLOAT_EQ(board->getWheel(0)->boundingBox().size.width, 70);
    game.seconds(1);
    // Only the angle within a turn is compared, so whole turns do not count: 180 and 540 both
    // pass.
    EXPECT_NEAR(std::fmod(board->getWheel(0)->rotation(), 360), 180, 0.01f);
    board->stopRoll();
    float stopped = board->getWheel(1)->rotation();
    game.frames(10);
    EXPECT_FLOAT_EQ(board->getWheel(1)->rotation(), stopped);
}

TEST_F(SparePiecesTest, TheLayeredLandscapeSlidesEachLayerAtItsOwnShare) {
    // Read before the landscape is built, so that a picture missing during its creation shows up
    // in the last check.
    int errors = engine::errorCount();
    GLSceneNode* landscape = add(GLSceneNode::create(1));
    engine::ParallaxNode* parallax = landscape->getParallax();
    const auto& layers = parallax->children();
    ASSERT_EQ(layers.size(), 6u);
    auto* sky = static_cast<engine::Sprite*>(layers[0]);
    EXPECT_EQ(sky->pictureName(), "scene_1_bg.png");
    EXPECT_NEAR(sky->boundingBox().size.width, 1080, 0.01f);
    EXPECT_NEAR(sky->boundingBox().size.height, 1920, 0.01f);
    for (int i : {1, 2, 4, 5}) {
        EXPECT_NE(dynamic_cast<ScrollImage*>(layers[size_t(i)]), nullptr) << i;
    }
    // The starting places are kept because the shares are measured as differences from them.
    Vec2 far = layers[1]->worldPosition(), trees = layers[4]->worldPosition();
    EXPECT_TRUE(near(far, {0, 250}));
    EXPECT_TRUE(near(trees, {0, 300}));
    landscape->runWithVelocity({-100, 0});
    game.seconds(1);
    EXPECT_TRUE(near(parallax->position(), {-100, 0}, 0.01f));
    // The parallax node has moved by -100. Layer 1 follows with a fifth of that (-20), layer 4
    // with half (-50), and the sky not at all, so it still covers the window.
    EXPECT_NEAR(layers[1]->worldPosition().x - far.x, -20, 0.01f);
    EXPECT_NEAR(layers[4]->worldPosition().x - trees.x, -50, 0.01f);
    EXPECT_TRUE(near(sky->worldPosition(), {540, 960}));
    landscape->stopRun();
    game.seconds(1);
    EXPECT_TRUE(near(parallax->position(), {-100, 0}, 0.01f));
    EXPECT_EQ(engine::errorCount(), errors);  // every picture is there
}

TEST_F(SparePiecesTest, TheHillLineIsThreeWindowsOfHillsThatWrap) {
    auto* mover = add(engine::Node::create());
    GLScrollLine* hills = GLScrollLine::create({165, 214, 106, 255});
    mover->addChild(hills);
    const auto& pieces = hills->getStrip()->children();
    ASSERT_EQ(pieces.size(), 3u);
    for (engine::Node* piece : pieces) {
        EXPECT_NE(dynamic_cast<GLScrollLineNode*>(piece), nullptr);
        EXPECT_EQ(piece->contentSize(), (engine::Size{1080, 1920}));
        EXPECT_FALSE(allOf<engine::DrawNode>(piece).empty());
    }
    // The pointer is kept from before the wrap, so the last check follows this piece wherever it
    // ends up.
    engine::Node* first = pieces.front();
    game.frames(1);
    mover->setPosition(-1100, 0);
    game.frames(2);
    // Shifted by 1100, the first 1080 wide piece is out of the window and goes behind the third,
    // to 3 * 1080 = 3240.
    EXPECT_NEAR(first->positionX(), 3 * 1080, 0.01f);
}

TEST_F(SparePiecesTest, ATouchNodeHearsTouchesWithoutTakingThemFromWhatIsBehind) {
    int behind = 0;
    auto* back = add(engine::Node::create());
    auto listener = engine::director().events().addTouchListener(back);
    // The comma expression counts the touch and then returns true, so this listener always accepts
    // what reaches it.
    listener->onBegan = [&](engine::Touch&) { return ++behind, true; };
    GLTouchNode* toucher = add(GLTouchNode::create());
    ASSERT_TRUE(toucher->getListener());
    int claimed = 0;
    // A copy of the node's own handler. The wrapper below counts the call but returns the
    // handler's answer, so the node itself still decides whether the touch goes on to the listener
    // behind.
    auto began = toucher->getListener()->onBegan;
    toucher->getListener()->onBegan = [&](engine::Touch& t) { return ++claimed, began(t); };
    game.tap(100, 100);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(behind, 1);
    toucher->removeFromParent();
    EXPECT_FALSE(toucher->getListener());
    // With the node removed, only the listener behind hears this tap: its count rises to 2 while
    // the other stays at 1.
    game.tap(100, 100);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(behind, 2);
}
