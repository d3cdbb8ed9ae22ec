/*
 * Checks the geometry helpers of two utility classes: angles, falls, rays against rectangles and
 * polygons, reflections and a bouncing circle. Most cases use one 100 by 100 square, so the
 * expected points can be worked out by hand. Angles are in radians, counted from the positive x
 * axis towards positive y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/util/VKMathUtil.h"
#include "Classes/util/ZPMathUtil.h"

using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
const engine::Rect kSquare(0, 0, 100, 100);
// The same square as kSquare. Edge i runs from corner i to the next one, so 0 is the bottom, 1 the
// right, 2 the top and 3 the left.
const std::vector<Vec2> kSquarePolygon = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// Each message prints the other coordinate, so one failure shows the whole point.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "y " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "x " << actual.x;
}

/// Directions compared as unit vectors, so whole turns do not matter.
void expectSameDirection(float actual, float expected) {
    expectNear({std::cos(actual), std::sin(actual)}, {std::cos(expected), std::sin(expected)});
}

}  // namespace

TEST(AngleNormalisation, BringsAnglesIntoOneTurn) {
    // Whole turns are added or removed: -4 + 2 * pi gives 2.2831853. The second input is the float
    // just above 2 * pi, so a tiny remainder is left rather than zero.
    const std::pair<float, float> cases[] = {
        {-kPi / 2, 3 * kPi / 2}, {6.2831855f, 1.7484555e-7f}, {3 * 6.2831853f + 1, 1}, {1, 1},
        {-4, 2.2831853f},
    };
    for (auto [input, expected] : cases) {
        float vk = input, zp = input;
        VKMathUtil::getInstance()->adjustAngleToMPI2(vk);
        ZPMathUtil::getInstance()->adjustAngleToMPI2(zp);
        EXPECT_NEAR(vk, expected, 2e-5) << input;
        // Compared exactly: both classes must give the same float.
        EXPECT_EQ(vk, zp);
        EXPECT_GE(vk, 0);
    }
}

TEST(VKMathUtil, FallTimesAndHeightsFollowConstantAcceleration) {
    auto* math = VKMathUtil::getInstance();
    // From rest, distance grows with the square of time. If 1920 takes 0.6, half that time covers
    // a quarter of it, 480. The next call is the inverse.
    EXPECT_NEAR(math->getFallDuration(1920, 0.6f, 480), 0.3f, 1e-6);
    EXPECT_NEAR(math->getFallHeight(1920, 0.6f, 0.3f), 480, 1e-3);
}

TEST(VKMathUtil, RayCrossesRectangleEdgesInEdgeOrder) {
    auto* math = VKMathUtil::getInstance();
    auto fromInside = math->getRectIntersect(kSquare, {50, 50}, 0);
    ASSERT_EQ(fromInside.size(), 1u);
    expectNear(fromInside[0], {100, 50});

    auto fromOutside = math->getRectIntersect(kSquare, {-50, 50}, 0);
    ASSERT_EQ(fromOutside.size(), 2u);
    // The right edge comes first although the left one is nearer to the start, so callers must not
    // take the first point as the closest.
    expectNear(fromOutside[0], {100, 50});
    expectNear(fromOutside[1], {0, 50});
    EXPECT_TRUE(math->getRectIntersect(kSquare, {-50, 50}, kPi).empty());
}

TEST(VKMathUtil, FirstEdgeHitNamesTheEndTheRayRunsTowards) {
    auto* math = VKMathUtil::getInstance();
    Vec2 a, b, hit;
    // The ray climbs 25 for every 50 to the right, so from (50, 50) it meets the right edge at
    // (100, 75). It is rising, so b is the upper end of that edge.
    ASSERT_TRUE(math->getRectIntersect(kSquare, {50, 50}, std::atan2(25.f, 50.f), a, b, hit));
    expectNear(hit, {100, 75});
    expectNear(a, {100, 0});
    expectNear(b, {100, 100});

    // Starting on the right edge, that edge is passed over.
    ASSERT_TRUE(math->getRectIntersect(kSquare, {100, 50}, kPi, a, b, hit));
    expectNear(hit, {0, 50});
    EXPECT_FALSE(math->getRectIntersect(kSquare, {200, 50}, 0, a, b, hit));
}

TEST(VKMathUtil, ReflectsOffTheEdgeHit) {
    auto* math = VKMathUtil::getInstance();
    Vec2 hit;
    float reflected = 0;
    float angle = std::atan2(25.f, 50.f);
    ASSERT_TRUE(math->getRectReflect(kSquare, {50, 50}, angle, hit, reflected));
    expectNear(hit, {100, 75});
    // A vertical edge flips the horizontal part of the direction, which turns angle into pi -
    // angle.
    expectSameDirection(reflected, kPi - angle);
}

TEST(ZPMathUtil, AngleDistanceTakesTheShortWay) {
    auto* math = ZPMathUtil::getInstance();
    // The plain difference is 6.1, more than half a turn, so the way round is shorter: 2 * pi -
    // 6.1 is about 0.1832.
    EXPECT_NEAR(math->getMinAbsAngleDistance(0.1f, 6.2f), 0.1832f, 1e-3);
    EXPECT_NEAR(math->getMinAbsAngleDistance(1, 2.5f), 1.5f, 1e-6);
    EXPECT_NEAR(math->getMinAbsAngleDistance(-0.5f, 0.5f), 1, 1e-5);
}

TEST(ZPMathUtil, ReflectsRaysAndPointsOnLines) {
    auto* math = ZPMathUtil::getInstance();
    expectSameDirection(math->getLLReflectAngle(3 * kPi / 2, {0, 0}, {100, 0}), kPi / 2);
    expectSameDirection(math->getLLReflectAngle(kPi / 4, {100, 0}, {100, 100}), 3 * kPi / 4);
    // The ray meets the line at (100, 100). The result lies as far past that point along the
    // reflected ray as the start lay before it: 100 to the left and 100 up.
    expectNear(math->getReflectPoint({0, 0}, kPi / 4, {100, 0}, {100, 100}), {0, 200});
    EXPECT_TRUE(math->isLineIntersect({0, 0}, kPi / 4, {100, 0}, {100, 100}));
    // The ray runs parallel to the segment and never meets it.
    EXPECT_FALSE(math->isLineIntersect({0, 0}, 0, {0, 100}, {100, 100}));
    EXPECT_TRUE(math->isPointInLine({50, 0}, {0, 0}, {100, 0}));
    // On the same straight line, but beyond the end of the segment.
    EXPECT_FALSE(math->isPointInLine({150, 0}, {0, 0}, {100, 0}));
}

TEST(ZPMathUtil, PolygonRayFindsTheNearestEdge) {
    auto* math = ZPMathUtil::getInstance();
    Vec2 a, b, hit;
    int edge = -1;
    // The ray crosses the left edge at x = 0 and the right edge at x = 100; the nearer one, edge
    // 3, must be reported.
    ASSERT_TRUE(math->getLPIntersect(kSquarePolygon, {-50, 50}, 0, a, b, hit, edge));
    EXPECT_EQ(edge, 3);
    expectNear(hit, {0, 50});
    ASSERT_TRUE(math->getLPIntersect(kSquarePolygon, {50, 50}, kPi / 2 - 0.2f, a, b, hit, edge));
    EXPECT_EQ(edge, 2);
    expectNear(b, {100, 100});  // the ray leans right along the top edge
    EXPECT_FALSE(math->getLPIntersect(kSquarePolygon, {200, 50}, 0, a, b, hit, edge));
}

TEST(ZPMathUtil, CircleBouncesOffThePolygon) {
    auto* math = ZPMathUtil::getInstance();
    Vec2 centre;
    float angle = 0;
    // The circle touches the right edge when its centre is one radius short of it, at 100 - 10 =
    // 90.
    ASSERT_TRUE(math->getCirclePolygonIntersectPoint({50, 50}, 10, 0, kSquarePolygon, centre, angle));
    expectNear(centre, {90, 50});
    expectSameDirection(angle, kPi);

    Vec2 touching;
    // The contact point is (40, 100) and the circle moves straight up, so its centre belongs 10
    // below.
    math->adjustCirclePosition(kPi / 2, 10, 0, {40, 100}, {}, touching);
    expectNear(touching, {40, 90});
}
