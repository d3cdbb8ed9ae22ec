// The desktop window's layout and the places and language that it takes from the system.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/Layout.h"
#include "platform/desktop/Places.h"

namespace {

TEST(Layout, BarsBeyondNineToTwentyAndThreeToFour) {
    struct Case {
        int width, height;
        desktop::Area area;
    } const cases[] = {
        {540, 960, {0, 0, 540, 960}},       // 9:16 fills the window
        {450, 1000, {0, 0, 450, 1000}},     // 9:20 still fills it
        {400, 1000, {0, 55, 400, 889}},     // narrower: bars above and below
        {750, 1000, {0, 0, 750, 1000}},     // 3:4 still fills it
        {1600, 1000, {425, 0, 750, 1000}},  // wider: bars left and right
    };
    for (const Case& c : cases) {
        desktop::Area a = desktop::gameArea(c.width, c.height);
        EXPECT_EQ((std::array{a.x, a.y, a.width, a.height}),
                  (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
            << c.width << "x" << c.height;
    }
}

TEST(Layout, AResizedWindowKeepsTheShapeTheScreensWereLaidOutFor) {
    constexpr float kNineToSixteen = 9.f / 16;
    struct Case {
        int width, height;
        desktop::Area area;
    } const cases[] = {
        {300, 900, {0, 183, 300, 533}},     // narrower: bars above and below
        {1600, 1000, {518, 0, 563, 1000}},  // wider: bars left and right
        {1080, 1920, {0, 0, 1080, 1920}},   // the same shape, larger: fills the window
    };
    for (const Case& c : cases) {
        desktop::Area a = desktop::gameArea(c.width, c.height, kNineToSixteen);
        EXPECT_EQ((std::array{a.x, a.y, a.width, a.height}),
                  (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
            << c.width << "x" << c.height;
    }
}

TEST(Layout, FirstWindowIsPortraitAndFitsTheDisplay) {
    for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}, {400, 2000}}) {
        int width = 0, height = 0;
        desktop::fitWindow(w, h, &width, &height);
        EXPECT_LE(width, w);
        EXPECT_LE(height, h);
        EXPECT_NEAR(double(width) / height, 9.0 / 16, 0.01);
    }
}

TEST(Places, DataFolderFollowsXdgAndHome) {
    setenv("HOME", "/home/pat", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/data/tumblewick");
    setenv("XDG_DATA_HOME", "relative", 1);  // ignored, as the XDG rules say
    EXPECT_EQ(desktop::defaultDataDir(), "/home/pat/.local/share/tumblewick");
}

TEST(Places, LanguageFollowsTheLocale) {
    for (auto [lang, expected] :
         {std::pair{"zh_CN.UTF-8", "zh"}, {"zh_TW.UTF-8", "zh"}, {"de_DE.UTF-8", "en"}}) {
        unsetenv("LANGUAGE");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang, 1);
        setenv("LC_ALL", lang, 1);
        EXPECT_EQ(desktop::preferredLanguage(), expected) << lang;
    }
}

}  // namespace
