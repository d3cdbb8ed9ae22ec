// Relay's obstacles: the order in which the generator deals the kinds, the window of the
// plain wall, and the jump that a charge gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <vector>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGBricksManager.h"
#include "Classes/scene/Relay/RGBricksNode.h"
#include "Classes/scene/Relay/RGBricksRings.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "tests/relay/RelayRun.h"

namespace {

using T = RGBricksType;

// The layer's first wall was the first kind dealt since launch: 1 or 2; the second is the
// other of the two; from the third on the six kinds come, never twice in a row.
TEST(RelayBricks, TheGeneratorDealsTheEasyKindsFirstAndNeverRepeats) {
    RelayRun run;
    RGBricksManager* manager = RGBricksManager::getInstance();
    const T first = manager->getLastType();
    ASSERT_TRUE(first == T::Node || first == T::NodeUpdown);
    RGBricksBaseNode* second = manager->createRand(1);
    EXPECT_EQ(second->getBricksType(), first == T::Node ? T::NodeUpdown : T::Node);
    std::set<T> seen;
    T last = second->getBricksType();
    for (int count = 2; count < 400; ++count) {
        const T type = manager->createRand(count)->getBricksType();
        EXPECT_NE(type, last);
        seen.insert(type);
        last = type;
    }
    EXPECT_EQ(seen, (std::set<T>{T::Node, T::NodeUpdown, T::Ferris, T::CenterUD, T::CircleTO, T::Bow}));
    EXPECT_EQ(manager->create(T::DoubleUpdown)->getBricksType(), T::DoubleUpdown);
    EXPECT_EQ(manager->create(T::ParLines)->getBricksType(), T::ParLines);
}

// At least one brick below the window and one above; the window 450 - u high, and the wall's
// top at the top of the sky.
TEST(RelayBricks, ThePlainWallsWindowIsNeverOnTheGround) {
    RelayRun run;
    const float u = relay::unit();
    std::set<int> below;
    for (int i = 0; i < 300; ++i) {
        RGBricksNode* wall = RGBricksNode::create();
        wall->resetStataus();
        std::vector<float> ys;
        for (const RGBrickSprite* brick : wall->getBricks()) {
            ys.push_back(brick->positionY());
        }
        std::sort(ys.begin(), ys.end());
        size_t gap = 0;
        for (size_t k = 1; k < ys.size(); ++k) {
            gap = ys[k] - ys[k - 1] > ys[gap + 1] - ys[gap] ? k - 1 : gap;
        }
        below.insert(int(gap) + 1);
        EXPECT_NEAR(ys[gap + 1] - ys[gap] - u, 450 - u, 0.01f);
        EXPECT_NEAR(ys.back() + u / 2, relay::sky(), 0.01f);
    }
    EXPECT_EQ(*below.begin(), 1);
    EXPECT_EQ(*below.rbegin(), 19);
}

TEST(RelayBricks, TheChargeSetsTheJump) {
    RelayRun run;
    struct Case {
        float p, height, duration, distance;
    };
    for (const Case& c : {Case{1, 1060, 1.3f, 1400}, Case{0.05f, 100.5f, 0.4f, 313}, Case{0, 50, 0.28f, 0}}) {
        SCOPED_TRACE(c.p);
        float height = 0, duration = 0, distance = 0;
        RGRoleSprite::getJumpData(c.p, height, duration, distance);
        EXPECT_NEAR(height, c.height, 0.01f);
        EXPECT_NEAR(duration, c.duration, 0.01f);
        EXPECT_NEAR(distance, c.distance, 0.5f);
    }
}

// The column under a ring or a bow is of that kind's own bricks, centred under the circle, and
// reaches up to where the circle's lowest slot lies.
TEST(RelayBricks, TheColumnUnderARingOrABowIsOfItsOwnBricks) {
    RelayRun run;
    const float u = relay::unit();
    auto column = [](engine::Node* obstacle) {
        for (engine::Node* child : obstacle->children()) {
            if (auto* heap = dynamic_cast<RGBrickHeap*>(child)) {
                return heap;
            }
        }
        return static_cast<RGBrickHeap*>(nullptr);
    };
    RGBricksCircleTO* ring = RGBricksCircleTO::create();
    const float b = (relay::sky() - 6 * u) / 2;
    RGBrickHeap* under = column(ring);
    ASSERT_NE(under, nullptr);
    EXPECT_NEAR(under->getSize().width, 0.85f * 2 * std::numbers::pi_v<float> * b / 20, 0.01f);
    EXPECT_NEAR(under->getSize().height, 5 * u, 0.01f);
    EXPECT_NEAR(under->positionX() + under->getSize().width / 2, ring->getRing()->positionX(), 0.01f);
    EXPECT_NEAR(ring->getRing()->positionY() - b - u / 2, under->getSize().height, 0.01f);

    RGBricksBow* bow = RGBricksBow::create();
    const float r = (relay::sky() - 11 * u) / 2;
    under = column(bow);
    ASSERT_NE(under, nullptr);
    EXPECT_NEAR(under->getSize().width, 0.85f * std::numbers::pi_v<float> * r / 15, 0.01f);
    EXPECT_NEAR(under->getSize().height, 10 * u, 0.01f);
    EXPECT_NEAR(bow->getCentre().x, under->getSize().width / 2, 0.01f);
    EXPECT_NEAR(bow->getCentre().y - r - u / 2, under->getSize().height, 0.01f);
}

}  // namespace
