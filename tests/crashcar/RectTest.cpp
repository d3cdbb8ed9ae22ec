// The ring game's rectangle helpers: overlaps that share more than an edge, and the shrink.
#include <gtest/gtest.h>

#include "Classes/scene/CrashCar/CCRect.h"

namespace {

using engine::Rect;

TEST(CrashCarRect, CrossingNeedsSharedAreaAndTheShrinkKeepsTheOrigin) {
    struct Case {
        Rect b;
        bool cross;
    };
    const Rect a{0, 0, 100, 50};
    const Case cases[] = {
        {{90, 40, 20, 20}, true}, {{100, 0, 20, 20}, false}, {{-30, -30, 20, 20}, false},
        {{10, 10, 5, 5}, true},   {{0, 50, 100, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crashcar::isCross(a, c.b), c.cross) << c.b.origin.x << "," << c.b.origin.y;
        EXPECT_EQ(crashcar::isCross(c.b, a), c.cross);
    }
    EXPECT_EQ(crashcar::adjustRect(Rect{10, 20, 100, 50}), (Rect{10, 20, 70, 35}));
}

}  // namespace
