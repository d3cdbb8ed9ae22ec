/*
 * Checks the geometry of lines and circles that are put together from small stretched pictures
 * under one parent node. The expected values come from the pictures' known sizes: a piece's drawn
 * length is its y scale times the picture's height. Solid shapes stretch their pieces so that
 * neighbours overlap, dashed ones leave even gaps, and the sketched circle is a single scaled
 * picture, clipped when only part of it is wanted. The pictures must be registered before a shape
 * is drawn, which the fixture does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "tests/framework/Pictures.h"
#include "tests/support/Harness.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLineHeight = 50;  // of the test's line pictures

class ShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"gl_normal_line.png", "gl_smallline.png", "dash.png"}) {
            addPicture(name, 10, int(kLineHeight));
        }
        addPicture("gl_sketch_circle.png", 400, 400);
    }
    /// Where each piece starts along x, and how long it is.
    static std::vector<std::pair<float, float>> piecesAlongX(engine::Node* shape) {
        std::vector<std::pair<float, float>> pieces;
        for (engine::Node* piece : shape->children()) {
            pieces.emplace_back(piece->positionX(), piece->scaleY() * kLineHeight);
        }
        return pieces;
    }

    harness::Harness harness;
};

::testing::AssertionResult samePieces(const std::vector<std::pair<float, float>>& got,
                                      const std::vector<std::pair<float, float>>& expected) {
    // Checked first, so that the loop below can index both lists with one counter.
    if (got.size() != expected.size()) {
        return ::testing::AssertionFailure() << got.size() << " pieces, expected " << expected.size();
    }
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::fabs(got[i].first - expected[i].first) > 0.01f ||
            std::fabs(got[i].second - expected[i].second) > 0.01f) {
            return ::testing::AssertionFailure()
                   << "piece " << i << " at " << got[i].first << " of " << got[i].second;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(ShapeTest, SolidCircleIsMadeOfOverlappingPiecesOnItsRadius) {
    engine::Node* circle = GLShapeDrawer::drawSolidCircle(100, false, 2 * kPi);
    // Each piece covers at most 15 of the circumference: 628.3 / 15 gives 41, plus one is 42, or
    // about 14.96 apiece.
    ASSERT_EQ(circle->children().size(), 42u);  // int(628.3 / 15) + 1
    constexpr int kQuarter = 42 / 4;            // the child nearest a quarter of the way round
    engine::Node* quarter = circle->children()[kQuarter];
    float phi = float(kQuarter) * 2 * kPi / 42;
    EXPECT_NEAR(quarter->position().distance({0, 0}), 100, 0.01f);
    // The piece at angle 0 stands upright along the tangent, with rotation 0. Child 10 sits at
    // about 85.7 degrees and is turned by the same amount with the opposite sign.
    EXPECT_NEAR(quarter->rotation(), -phi * 180 / kPi, 0.01f);
    EXPECT_NEAR(quarter->scaleX() * 10, 6, 1e-4f);
    // Each piece is drawn a tenth longer than its share, about 16.5 for 14.96, which hides the
    // seams between straight pieces on a curve.
    EXPECT_NEAR(quarter->scaleY() * kLineHeight, 1.1f * 200 * kPi / 42, 1e-3f);
}

TEST_F(ShapeTest, SolidLineSharesItsLengthBetweenPieces) {
    engine::Node* line = GLShapeDrawer::drawSolidLine({0, 0}, {45, 0});
    // The 45 units split into two shares of 22.5. Each piece starts at its share but is drawn
    // 24.75 long.
    EXPECT_TRUE(samePieces(piecesAlongX(line), {{0, 1.1f * 22.5f}, {22.5f, 1.1f * 22.5f}}));
    EXPECT_FLOAT_EQ(line->children()[0]->rotation(), 90);
}

TEST_F(ShapeTest, DashedLinesDrawTheDashesOrTheGaps) {
    engine::Node* dashes = GLShapeDrawer::drawVirtualLine({0, 0}, {100, 0}, false, 10, "dash.png");
    // Six dashes of 10 leave 40 for the five gaps between them, 8 each, so a dash starts every 18
    // and the last ends exactly at 100.
    EXPECT_TRUE(
        samePieces(piecesAlongX(dashes), {{0, 10}, {18, 10}, {36, 10}, {54, 10}, {72, 10}, {90, 10}}));
    // The flag draws the complement: the same division, with pieces where the gaps were.
    engine::Node* gaps = GLShapeDrawer::drawVirtualLine({0, 0}, {100, 0}, true, 10, "dash.png");
    EXPECT_TRUE(samePieces(piecesAlongX(gaps), {{10, 8}, {28, 8}, {46, 8}, {64, 8}, {82, 8}}));
    // A dash length of 0 gives an empty shape.
    EXPECT_TRUE(GLShapeDrawer::drawVirtualLine({0, 0}, {100, 0}, false, 0, "dash.png")->children().empty());
}

TEST_F(ShapeTest, DashedCircleClosesAFullTurnAndEndsAnArcOnADash) {
    engine::Node* full = GLShapeDrawer::drawVirtualCircle(100, 10, 2 * kPi);
    size_t fullCount = full->children().size();
    // A dash and a gap take about 20 together: 628.3 / 20 gives 31, plus one is 32 dashes.
    EXPECT_EQ(fullCount, size_t(int(200 * kPi / 20) + 1));
    engine::Node* half = GLShapeDrawer::drawVirtualCircle(100, 10, kPi);
    ASSERT_FALSE(half->children().empty());
    engine::Node* last = half->children().back();
    // A dash of 10 on radius 100 spans 0.1 radians, so the last one starts there before the arc's
    // end, at x of about -99.5.
    EXPECT_NEAR(last->positionX(), -100 * std::cos(10 / 100.f), 0.05f);  // one dash short of pi
}

TEST_F(ShapeTest, SketchCircleIsCutToItsWedgeUnlessWhole) {
    engine::Node* whole = GLShapeDrawer::drawSolidCircle(100, true, 2 * kPi);
    // The picture is 400 wide and the circle 200 across, hence half size.
    EXPECT_FLOAT_EQ(whole->scale(), 0.5f);
    EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(whole), nullptr);
    // A quarter turn comes back as a clipping node: the stencil gives the wedge, and the single
    // child is what gets cut.
    auto* wedge = dynamic_cast<engine::ClippingNode*>(GLShapeDrawer::drawSolidCircle(100, true, kPi / 2));
    ASSERT_NE(wedge, nullptr);
    EXPECT_NE(wedge->stencil(), nullptr);
    EXPECT_EQ(wedge->children().size(), 1u);
}
