// The SwingMan throw: a pair of fractions that runs backwards is reported once, under its own
// name, and otherwise it flies and mirrors at its bounds as the FlyUp throw does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/scene/SwingMan/SMAction.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

std::vector<std::string> linesOf(float startFraction, float endFraction, bool swingMan) {
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine::Ref<FUParabola> keep{
        swingMan ? SMParabola::create(1, 400, 200, startFraction, endFraction, 1, 0, 1000, nullptr)
                 : FUParabola::create(1, 400, 200, startFraction, endFraction, 1, 0, 1000, nullptr)};
    engine::setLogSink({});
    return lines;
}

TEST(SwingManThrow, BackwardFractionsAreReportedOnceUnderTheThrowsOwnName) {
    const std::vector<std::string> swing = linesOf(0.8f, 0.2f, true), fly = linesOf(0.8f, 0.2f, false);
    ASSERT_EQ(swing.size(), 1u);
    EXPECT_NE(swing[0].find("reverse"), std::string::npos) << swing[0];
    ASSERT_EQ(fly.size(), 1u);
    EXPECT_NE(fly[0].find("initWithDuration"), std::string::npos) << fly[0];
    EXPECT_TRUE(linesOf(0.2f, 0.8f, true).empty());
}

// Thrown from x 100 across a curve 400 wide, the target passes the right bound at 300 and is
// mirrored back inside; the callback hears the right bound.
TEST(SwingManThrow, AThrowPastABoundIsMirroredBackAndTheBoundIsNamed) {
    std::vector<bool> heard;
    engine::Ref<SMParabola> throwing{
        SMParabola::create(1, 400, 200, 0, 1, 1, 0, 300, [&](bool left) { heard.push_back(left); })};
    engine::Ref<engine::Node> target{engine::Node::create()};
    target->setPosition(100, 0);
    throwing->start(target.get());
    throwing->update(0.25f);
    EXPECT_FLOAT_EQ(target->positionX(), 200);
    EXPECT_TRUE(heard.empty());
    throwing->update(0.75f);
    EXPECT_FLOAT_EQ(target->positionX(), 2 * 300 - 400);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
