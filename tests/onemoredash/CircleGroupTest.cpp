// The column of circles: radii, places and spacing at the three widths, also where the
// range of x shrinks to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/scene/OneMoreDash/OMDCircleGroup.h"
#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "tests/onemoredash/OneMoreDashRun.h"

namespace {

constexpr int kCircles = 300;

struct Column {
    int width;
    long seed;
};

class CircleColumn : public testing::TestWithParam<Column> {};

TEST_P(CircleColumn, KeepsItsRadiiPlacesAndSpacing) {
    const Column column = GetParam();
    OneMoreDashRun run(column.width, column.seed);
    OMDCircleGroup* group = run.layer()->getCircleGroup();
    OMDCircleNode* head = group->getHeadCircleNode();
    ASSERT_EQ(group->getCircleCount(), OMDCircleGroup::kStartCircles);
    EXPECT_EQ(head->position().y, OMDCircleGroup::kHeadY);
    EXPECT_TRUE(head->getVisited());
    // Drawn anew past the five of the start; the drawing never stalls at 864.
    while (group->getCircleCount() < kCircles) {
        // The loop ends only because each call raises the count, so a call that adds no circle
        // would hang the test.
        group->addNewCircleNode();
    }
    EXPECT_EQ(OMDCircleInfoManager::getInstance()->size(), size_t(kCircles));
    const float w = float(column.width);
    int index = 0;
    OMDCircleNode* last = nullptr;
    for (OMDCircleNode* c = head; c; c = c->getNextCircleNode(), ++index) {
        const float r = c->getCircleRadius();
        EXPECT_GE(r, OMDCircleNode::minRadius(index)) << index;
        EXPECT_LT(r, OMDCircleNode::kMaxRadius) << index;
        // No dash has been made, so the head is still the only visited circle.
        EXPECT_EQ(c->getVisited(), index == 0);
        // A negative range turns the interval round: x then lies between r + margin + range and r
        // + margin. That is why low takes in the negative part and fabs gives the length.
        const float range = w - 2 * r - 2 * OMDCircleGroup::kMargin;
        // Where the range is narrower than the spacing, the circle may stand 10 beside the last.
        const float low = r + OMDCircleGroup::kMargin + std::min(range, 0.0f);
        const bool inRange =
            c->position().x >= low - 0.01f && c->position().x <= low + std::fabs(range) + 0.01f;
        // The head has no circle before it, so it must lie in the range.
        EXPECT_TRUE(inRange || (last && c->position().x == last->position().x + OMDCircleGroup::kMinSpacingX))
            << index;
        last = c;
        OMDCircleNode* next = c->getNextCircleNode();
        if (next) {
            EXPECT_GE(std::fabs(next->position().x - c->position().x), OMDCircleGroup::kMinSpacingX - 1e-3f);
            // The vertical step follows the design height of 1920 and is the same at each width.
            EXPECT_NEAR(next->position().y - c->position().y, 1920 - OMDCircleGroup::kSpacingLess, 1e-2f);
        }
    }
    // Walking the links must reach as many circles as the group counts, which shows that the chain
    // is unbroken.
    EXPECT_EQ(index, kCircles);
    // The smallest radius falls by 3 a circle: 225 - 24 * 3 = 153 and 225 - 25 * 3 = 150.
    EXPECT_EQ(OMDCircleNode::minRadius(0), 225);
    EXPECT_EQ(OMDCircleNode::minRadius(24), 153);
    EXPECT_EQ(OMDCircleNode::minRadius(25), 150);
}

INSTANTIATE_TEST_SUITE_P(Widths, CircleColumn,
                         testing::Values(Column{864, 1}, Column{864, 2}, Column{864, 3}, Column{823, 4},
                                         Column{1080, 1}, Column{1440, 1}));

}  // namespace
