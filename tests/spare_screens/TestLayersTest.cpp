/*
 * Exercises two developer screens: a tool that traces a physics outline over a picture, and a
 * layer that clips a background to the area under a curve. Buttons are found by their label text
 * and pressed with real taps. The fixture collects log lines from its construction onwards,
 * because some results are only written to the log. Its destructor puts the global log sink and
 * the drawing of bodies back, so one test does not affect the next.
 */
#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/GLTestDrawPhysicsPoints.h"
#include "Classes/scene/SceneBase/GLTestLayer.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "tests/spare_screens/SpareFixture.h"
#include "tests/support/Shown.h"

namespace {

class TestLayersTest : public SpareTest {
protected:
    TestLayersTest() {
        // The sink holds this fixture's address, so it must be taken out again before the log
        // member is destroyed.
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    ~TestLayersTest() override {
        engine::setLogSink({});
        // Showing the outline switches this on in the shared director, where it would otherwise
        // outlast the test.
        engine::director().setDrawBodies(false);
    }
    // Matches the text anywhere in a line, so a prefix added by the logger does no harm.
    bool logged(const std::string& start) const {
        for (const std::string& line : log) {
            if (line.find(start) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    /// Taps the developer text of that label.
    void press(engine::Node* root, const std::string& text) {
        for (engine::MenuItemLabel* item : allOf<engine::MenuItemLabel>(root)) {
            if (item->label()->text() == text) {
                game.tap(item->worldPosition().x, item->worldPosition().y);
                game.frames(1);
                return;
            }
        }
        // Reached only when no label has the text. The failure does not stop the test, and the
        // message names the button that was not found.
        ADD_FAILURE() << text;
    }

    std::vector<std::string> log;
};

TEST_F(TestLayersTest, TracedTapsBecomeAnOutlineOfThePictureAndAPointListInTheLog) {
    GLTestDrawPhysicsPoints* tool = add(GLTestDrawPhysicsPoints::create());
    game.frames(1);
    ASSERT_EQ(harness::frameName(tool->getPicture()), "sk_stone01.png");
    EXPECT_EQ(tool->getPicture()->position(), (engine::Vec2{540, 960}));
    for (engine::Vec2 tap : {engine::Vec2{400, 900}, engine::Vec2{700, 900}, engine::Vec2{540, 1050}}) {
        game.tap(tap.x, tap.y);
    }
    game.frames(1);
    // Points are kept relative to the picture's centre at (540, 960): the tap at (400, 900)
    // becomes -140,-60 and the one at (540, 1050) becomes 0,90. Every number, including the last,
    // is followed by a comma.
    EXPECT_EQ(tool->pointText(), "-140,-60,160,-60,0,90,");
    press(tool, "展示效果");
    EXPECT_TRUE(engine::director().drawsBodies());
    engine::PhysicsBody* body = tool->getPicture()->physicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->categoryBitmask(), 1u);
    EXPECT_TRUE(logged("# index:0 physics point:-140,-60,160,-60,0,90,"));
    // The logged text ties the same outline again.
    GLSPrite* copy = GLSPrite::create("sk_stone01.png");
    copy->tiePhysicsPolygon({1, 1, 1}, 0, tool->pointText(), false, false);
    ASSERT_NE(copy->physicsBody(), nullptr);
    // An equal number of shapes shows that the text form can be parsed back into an outline split
    // the same way.
    EXPECT_EQ(copy->physicsBody()->shapes().size(), body->shapes().size());
}

TEST_F(TestLayersTest, NextShowsTheOtherRockInTurnAndClearForgetsThePoints) {
    GLTestDrawPhysicsPoints* tool = add(GLTestDrawPhysicsPoints::create());
    game.frames(1);
    game.tap(500, 1000);
    game.frames(1);
    ASSERT_EQ(tool->getPoints().size(), 1u);
    press(tool, "清空");
    // The button is pressed by a tap on the same screen, so an empty list also means that this tap
    // was not kept as a point.
    EXPECT_TRUE(tool->getPoints().empty());
    press(tool, "下一个");
    EXPECT_EQ(tool->getIndex(), 1);
    EXPECT_EQ(harness::frameName(tool->getPicture()), "sk_stone02.png");
    // There are two pictures, so the index wraps from 1 back to 0.
    press(tool, "下一个");
    EXPECT_EQ(tool->getIndex(), 0);
    EXPECT_EQ(harness::frameName(tool->getPicture()), "sk_stone01.png");
    EXPECT_EQ(allOf<GLSPrite>(tool).size(), 1u);  // the old picture is gone
}

TEST_F(TestLayersTest, TheSplineAreaFillsFromTheAxisUpToTheCurveAndClipsTheBackground) {
    // This node never joins the scene. It only receives the drawing, so the static function can be
    // checked apart from the layer.
    auto* area = engine::DrawNode::create();
    std::vector<engine::Vec2> flat{{0, 300}, {500, 300}, {1000, 300}};
    GLTestLayer::mydrawCardinalSpline(area, flat, 0, 4, {1, 1, 1, 1});
    EXPECT_FALSE(area->isEmpty());
    GLTestLayer* layer = add(GLTestLayer::create());
    std::vector<engine::ClippingNode*> clips = allOf<engine::ClippingNode>(layer);
    ASSERT_EQ(clips.size(), 1u);
    // A stencil that is not inverted lets the background show only where the curve's area is
    // drawn.
    EXPECT_FALSE(clips.front()->isInverted());
    ASSERT_NE(dynamic_cast<engine::DrawNode*>(clips.front()->stencil()), nullptr);
    std::vector<engine::Sprite*> backgrounds = allOf<engine::Sprite>(clips.front());
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_NEAR(backgrounds.front()->contentSize().width * backgrounds.front()->scaleX(), 1080, 0.01f);
    // The log is not cleared between the direct call and the layer's creation, so these lines may
    // come from either.
    EXPECT_TRUE(logged("draw before: "));
    EXPECT_TRUE(logged("duration:"));
}

}  // namespace
