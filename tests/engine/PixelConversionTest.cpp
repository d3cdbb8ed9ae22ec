// Quantising premultiplied pictures to 4 bits a channel, and halving them, whole or in bands.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/PixelConversion.h"

using namespace engine;

namespace {

/// Every channel different from its neighbours', colour never above alpha.
Image noise(int width, int height) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        auto a = uint8_t((i * 97 + 31) % 256);
        image.pixels.insert(image.pixels.end(), {uint8_t(a * (i % 5) / 4), uint8_t(a * (i % 3) / 2),
                                                 uint8_t(a / (1 + i % 7)), a});
    }
    return image;
}

/// Rows `first` to `first + count` of a picture.
Image band(const Image& image, int first, int count) {
    count = std::min(count, image.height - first);
    auto begin = image.pixels.begin() + long(size_t(first) * image.width * 4);
    return {image.width, count, {begin, begin + long(size_t(count) * image.width * 4)}};
}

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

// The levels made band by band, whatever the bands, are the levels of the whole picture: the
// reductions are halved() of it, the mipmaps below them round down, and dithered to 4 bits a
// band at a time they match the whole level dithered at once.
TEST(PixelConversion, LevelsMadeInBandsOfAnySizeAreThoseOfTheWholePicture) {
    struct Case {
        int width, height, reductions;
        bool mipmaps;
        std::vector<std::pair<int, int>> sizes;  // of each level
    };
    const Case cases[] = {{13, 7, 1, true, {{7, 4}, {3, 2}, {1, 1}}},
                          {9, 16, 2, false, {{3, 4}}},
                          {5, 3, 0, true, {{5, 3}, {2, 1}, {1, 1}}},
                          {1, 6, 0, true, {{1, 6}, {1, 3}, {1, 1}}}};
    for (const Case& c : cases) {
        Image picture = noise(c.width, c.height);
        Image reduced = picture;
        for (int i = 0; i < c.reductions; ++i) {
            reduced = halved(reduced);
        }
        std::vector<Image> whole;
        for (int bandRows : {c.height, 1, 2, 3}) {
            LevelStripes stripes(c.width, c.height, c.reductions, c.mipmaps);
            ASSERT_EQ(stripes.levels(), int(c.sizes.size())) << c.width;
            std::vector<Image> levels;
            std::vector<std::vector<uint16_t>> dithered(c.sizes.size());
            for (int level = 0; level < stripes.levels(); ++level) {
                levels.push_back({stripes.width(level), 0, {}});
                EXPECT_EQ(std::pair(stripes.width(level), stripes.height(level)), c.sizes[size_t(level)]);
            }
            for (int y = 0; y < c.height; y += bandRows) {
                stripes.add(band(picture, y, bandRows));
                for (int level = 0; level < stripes.levels(); ++level) {
                    const Image& rows = stripes.rows(level);
                    ASSERT_EQ(stripes.firstRow(level), levels[size_t(level)].height);
                    Image& made = levels[size_t(level)];
                    made.pixels.insert(made.pixels.end(), rows.pixels.begin(), rows.pixels.end());
                    made.height += rows.height;
                    auto packed = toRgba4444(rows, stripes.firstRow(level));
                    dithered[size_t(level)].insert(dithered[size_t(level)].end(), packed.begin(),
                                                   packed.end());
                }
            }
            EXPECT_TRUE(stripes.complete());
            EXPECT_EQ(levels[0].pixels, reduced.pixels) << c.width << "x" << c.height << " by " << bandRows;
            for (size_t level = 0; level < levels.size(); ++level) {
                EXPECT_EQ(levels[level].height, c.sizes[level].second);
                EXPECT_EQ(dithered[level], toRgba4444(levels[level])) << level << " by " << bandRows;
            }
            if (whole.empty()) {
                whole = levels;
            }
            for (size_t level = 0; level < levels.size(); ++level) {
                EXPECT_EQ(levels[level].pixels, whole[level].pixels) << level << " by " << bandRows;
            }
        }
    }
}

// A mipmap level rounds down: an odd last row and column are left out, unlike a reduction's.
TEST(PixelConversion, AMipmapLevelAveragesTwoByTwoAndDropsAnOddEdge) {
    Image picture{3, 3, {}};
    for (int a : {0, 40, 250, 120, 160, 250, 250, 250, 250}) {
        picture.pixels.insert(picture.pixels.end(), {uint8_t(a / 2), 0, 0, uint8_t(a)});
    }
    LevelStripes stripes(3, 3, 0, true);
    stripes.add(picture);
    ASSERT_EQ(stripes.levels(), 2);
    ASSERT_EQ(stripes.rows(1).height, 1);
    EXPECT_EQ(stripes.rows(1).at(0, 0)[3], 80);  // (0 + 40 + 120 + 160) / 4
    EXPECT_EQ(stripes.rows(1).at(0, 0)[0], 40);
}

}  // namespace
