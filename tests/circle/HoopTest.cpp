// The hoops: each lies on the arc of some charge from 0.3 to 0.8, in its middle part, clear of
// the ground and of the right edge, and they shrink towards 210 as the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/scene/Circle/CIRopeCircleNode.h"
#include "engine/scene/Sprite.h"
#include "tests/circle/CircleRun.h"

namespace {

constexpr int kHoops = 150;

/// Whether the offset is point i (6 to 23) of the 30-point arc of a charge in [0.3, 0.8).
bool onSomeArc(engine::Vec2 offset, float width) {
    for (int i = 6; i <= 23; ++i) {
        const float p = offset.x * 29 / (2 * (width - 150) * float(i));
        if (p < 0.3f - 1e-4f || p >= 0.8f + 1e-4f) {
            continue;
        }
        const std::vector<engine::Vec2> track = CIJumpSprite::getParaTrack(p);
        if (std::fabs(track[size_t(i)].y - offset.y) < 0.05f) {
            return true;
        }
    }
    return false;
}

class HoopColumn : public testing::TestWithParam<int> {};

TEST_P(HoopColumn, EveryHoopLiesOnAReachableArcAndShrinks) {
    const int width = GetParam();
    CircleRun run(width);
    CircleGameLayer* layer = run.layer();
    const engine::Vec2 base{CIJumpSprite::kStartX, CircleGameLayer::groundY()};
    for (int n = 1; n < kHoops; ++n) {
        layer->generateNewCircles(base);
    }
    ASSERT_EQ(layer->getCirclesMade(), kHoops);
    const auto& hoops = layer->getRopeCicleParent01()->children();
    ASSERT_EQ(int(hoops.size()), kHoops);
    for (int n = 0; n < kHoops; ++n) {
        const auto* hoop = static_cast<CIRopeCircleNode*>(hoops[size_t(n)]);
        const float lower = std::max(210.0f, 295.0f - 3 * float(n));
        EXPECT_GE(hoop->getSize(), lower) << n;
        EXPECT_LT(hoop->getSize(), 380) << n;
        const engine::Vec2 centre = hoop->getCentre();
        EXPECT_GE(centre.y - hoop->getSize() / 2, 0.35f * 1920 + 100) << n;
        EXPECT_LE(centre.x, float(width) - 100) << n;
        EXPECT_TRUE(onSomeArc(centre - base, float(width))) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, HoopColumn, testing::Values(823, 1080, 1440));

// Both halves at one scale; the ropes reach above the window and into the ground.
TEST(Hoop, HangsFromAboveTheWindowAndIsTiedToTheGround) {
    CircleRun run;
    CIRopeCircleNode* hoop = run.layer()->getNewestCircle();
    const auto& parts = hoop->children();
    ASSERT_EQ(parts.size(), 4u);
    const float scale = hoop->getSize() / 380;
    EXPECT_FLOAT_EQ(parts[0]->scaleX(), scale);
    EXPECT_FLOAT_EQ(hoop->getRightCircle()->scaleY(), scale);
    const engine::Rect up = static_cast<engine::Sprite*>(parts[2])->worldBoundingBox();
    const engine::Rect down = static_cast<engine::Sprite*>(parts[3])->worldBoundingBox();
    EXPECT_GT(up.origin.y + up.size.height, 1920);
    EXPECT_LT(down.origin.y, 0.35f * 1920);
    EXPECT_NEAR(down.origin.y + down.size.height, hoop->getCentre().y - hoop->getSize() / 2 + 5, 0.1f);
}

}  // namespace
