// Quantising premultiplied pictures to 4 bits a channel, and halving them.
#include <gtest/gtest.h>

#include "engine/render/PixelConversion.h"

using namespace engine;

namespace {

unsigned channel(uint16_t pixel, int k) {
    return (pixel >> (12 - 4 * k)) & 0xF;
}

TEST(PixelConversion, DitheredLevelsKeepTheMeanExactLevelsAndPremultipliedColour) {
    // Every value 0-255 as a half-transparent grey over 16 rows: colour is half the alpha.
    Image ramp{256, 16, {}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 256; ++x) {
            uint8_t a = uint8_t(x), c = uint8_t(x / 2);
            ramp.pixels.insert(ramp.pixels.end(), {c, c, c, a});
        }
    }
    std::vector<uint16_t> out = toRgba4444(ramp);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 16; ++y) {
            uint16_t p = out[size_t(y) * 256 + x];
            EXPECT_LE(channel(p, 0), channel(p, 3)) << x;
            if (x % 17 == 0) {
                EXPECT_EQ(channel(p, 3) * 17u, unsigned(x));  // exact levels stay
            }
        }
    }
    for (int x0 = 0; x0 < 256; x0 += 4) {  // over each 4 x 4 block the dither keeps the mean
        double sum = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = x0; x < x0 + 4; ++x) {
                sum += channel(out[size_t(y) * 256 + x], 3) * 17;
            }
        }
        EXPECT_NEAR(sum / 16, x0 + 1.5, 2) << x0;
    }
}

TEST(PixelConversion, HalvingAveragesEachTwoByTwoAndKeepsAnOddEdgeAlone) {
    // 3 x 2: alpha 0, 40, 80 / 120, 160, 200, colour half the alpha.
    Image image{3, 2, {}};
    for (int a : {0, 40, 80, 120, 160, 200}) {
        uint8_t c = uint8_t(a / 2);
        image.pixels.insert(image.pixels.end(), {c, c, c, uint8_t(a)});
    }
    Image half = halved(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.at(0, 0)[3], 80);   // (0 + 40 + 120 + 160) / 4
    EXPECT_EQ(half.at(0, 0)[0], 40);   // colour stays half: still premultiplied
    EXPECT_EQ(half.at(1, 0)[3], 140);  // the odd column alone: (80 + 200) / 2
    Image one{1, 1, {1, 2, 3, 4}};
    EXPECT_EQ(halved(one).pixels, one.pixels);
}

}  // namespace
