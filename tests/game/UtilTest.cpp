/*
 * Checks Util's string splitting, time formats, random numbers, clock, anchor change and day
 * strings through its singleton. The random seed and the wall clock are state shared by the whole
 * process, so tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "Classes/util/Util.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace {

Util& util() {
    return *Util::getInstance();
}

// Checks only the shape dddd-dd-dd, not whether the month and day exist: 2000-99-99 passes. The
// length test comes first so that the indices below stay in range.
bool isDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        // The cast matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(Util, SplitsNumbersOnAnyDelimiter) {
    std::vector<int> numbers = {1};
    util().cutStringToVector("10,20,,30", numbers, ",");
    // Results are appended after the existing 1, and the empty piece between the two commas is
    // skipped.
    EXPECT_EQ(numbers, (std::vector<int>{1, 10, 20, 30}));

    numbers.clear();
    util().cutStringToVector(" -4; 5x,99999999999999", numbers, ",;");
    // Each character of the delimiter string separates on its own. A leading space is accepted,
    // parsing stops at the x, and a number too large for int is clamped.
    EXPECT_EQ(numbers, (std::vector<int>{-4, 5, INT_MAX}));

    numbers.clear();
    util().cutStringToVector(std::string(1021, ',') + "12345", numbers, ",");
    // 1021 commas leave room for two digits, so 12345 is cut to 12.
    EXPECT_EQ(numbers, (std::vector<int>{12}));  // only the first 1023 characters count
}

TEST(Util, SplitsTextsKeepingEmptyPieces) {
    // Here the delimiter is matched as a whole string, a trailing one yields an empty last piece,
    // and empty text yields one empty piece.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"ab--cd--", {"ab", "cd", ""}},
        {"", {""}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> pieces;
        util().cutStringToStringVector(text, text == "a,,b" ? "," : "--", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(Util, FormatsTimes) {
    // 3723450 ms is 1 h, 2 min, 3 s and 45 hundredths. Below one hour the hour field is dropped.
    // Hours stop at 99 while the smaller fields stay exact: 100 h plus 61 s gives 99:01:01:00.
    const std::tuple<long, bool, const char*> cases[] = {
        {3723450, true, "01:02:03:45"},
        {3723450, false, "01:02:03"},
        {83000, false, "01:23"},
        {83450, true, "01:23:45"},
        {360000000 + 61000, true, "99:01:01:00"},
        {360000000, false, "99:00:00"},
    };
    for (auto [ms, hundredths, expected] : cases) {
        EXPECT_EQ(util().turnToTimeFormat(ms, hundredths), expected) << ms;
    }
    EXPECT_FLOAT_EQ(util().turnToTimeFloat(1500), 1.5f);
}

TEST(Util, RandomNumbersAreNeverNegative) {
    srand48(7);
    for (int i = 0; i < 10000; ++i) {
        // The remainder takes the sign of the dividend, so a negative draw could give a negative
        // index to callers that use %.
        ASSERT_GE(util().getRand() % 5, 0);
    }
}

TEST(Util, ClockAndRandomNumbersFollowTheGamesClock) {
    engine::setWallClock([] { return int64_t(0x1'0000'0000) + 1234; });
    EXPECT_EQ(util().getMicroSecond(), 1234);  // wrapped to 32 bits
    auto draws = [] {
        srand48(11);
        // Braced initialisers are evaluated left to right, so the three draws have a fixed order.
        return std::vector<int32_t>{util().getRand(), util().getRand(), util().getRand()};
    };
    EXPECT_EQ(draws(), draws());  // a seeded run repeats
    engine::setWallClock({});
}

TEST(Util, ChangesTheAnchorWithoutMovingTheNode) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({100, 40});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition({200, 200});
    util().changeAnchorPoint(node, {0, 0});
    // The centre at (200, 200) of a 100 x 40 node puts its lower left corner at (200 - 50, 200 -
    // 20).
    EXPECT_EQ(node->position(), (engine::Vec2{150, 180}));
    EXPECT_EQ(node->anchor(), (engine::Vec2{0, 0}));
    engine::AutoreleasePool::current().drain();
}

TEST(Util, DatesAreLocalDays) {
    EXPECT_TRUE(isDay(util().getCurrentDay())) << util().getCurrentDay();
    EXPECT_TRUE(isDay(util().getYesterdayInfo())) << util().getYesterdayInfo();
    EXPECT_NE(util().getCurrentDay(), util().getYesterdayInfo());
}
