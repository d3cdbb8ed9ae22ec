// The OpenGL ES display judged by the pixels that it draws.
#include <gtest/gtest.h>

#include <vector>

#include "tests/render/GlFixture.h"

namespace test {
namespace {

using engine::Blend;
using engine::Color4F;
using engine::Image;

constexpr uint32_t kRed = rgba(255, 0, 0), kBlue = rgba(0, 0, 255), kGreen = rgba(0, 255, 0);
constexpr Color4F kBlack{0, 0, 0, 1};

// Not inlined: with the sizes known, GCC 12 warns falsely about the vector's growth.
[[gnu::noinline]] Image solid(int width, int height, std::array<uint8_t, 4> colour) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
    }
    return image;
}

// Neighbouring draws with one texture share a call. The two red quads make the first, the blue one
// the second and the untextured green one the third; the quad at 500 adds none.
TEST_F(GlTest, LaterTrianglesCoverEarlierOnesInOneCallPerTextureRun) {
    auto red = display_->createTexture(solid(2, 2, {255, 0, 0, 255}));
    auto blue = display_->createTexture(solid(2, 2, {0, 0, 255, 255}));
    display_->beginFrame(kSize, kSize, kBlack);
    draw(Quad(0, 0, 40, 40, rgba(255, 255, 255)), red);
    draw(Quad(20, 20, 40, 40, rgba(255, 255, 255)), red);
    draw(Quad(500, 500, 10, 10, kGreen), blue);  // wholly outside: dropped, no call
    draw(Quad(30, 30, 10, 10, rgba(255, 255, 255)), blue);
    draw(Quad(0, 0, 8, 8, kGreen));
    display_->endFrame();
    Image frame = display_->readPixels();
    EXPECT_EQ(display_->drawCalls(), 3);
    EXPECT_EQ(pixel(frame, 10, 10), (std::array{255, 0, 0, 255}));
    // (35, 35) lies under both red quads and the blue one, so the last drawn wins; (50, 50) is in
    // the second red quad alone; (62, 2) is in none and keeps the clear colour.
    EXPECT_EQ(pixel(frame, 35, 35), (std::array{0, 0, 255, 255}));
    EXPECT_EQ(pixel(frame, 50, 50), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(pixel(frame, 4, 4), (std::array{0, 255, 0, 255}));
    EXPECT_EQ(pixel(frame, 62, 2), (std::array{0, 0, 0, 255}));
}

TEST_F(GlTest, BlendsPremultipliedAndAdditive) {
    display_->beginFrame(kSize, kSize, {0, 0, 1, 1});
    draw(Quad(0, 0, 32, 64, rgba(128, 0, 0, 128)));                       // half-transparent red
    draw(Quad(32, 0, 32, 64, rgba(0, 128, 0, 128)), 0, Blend::Additive);  // adds, whatever the alpha
    display_->endFrame();
    Image frame = display_->readPixels();
    auto left = pixel(frame, 10, 10), right = pixel(frame, 50, 10);
    // Premultiplied: the source is added whole and the blue beneath is scaled by 1 - 128/255, so
    // 255 becomes 127. Additive leaves the blue at 255, where an alpha of 128 would otherwise have
    // halved it too.
    EXPECT_NEAR(left[0], 128, 1);
    EXPECT_NEAR(left[2], 127, 1);
    EXPECT_NEAR(right[1], 128, 1);
    EXPECT_EQ(right[2], 255);
}

// The frame is 64 x 64; masks are drawn as quads, then the whole frame is painted red.
struct ClipCase {
    const char* name;
    std::vector<std::pair<Quad, bool>> masks;  // nested, outermost first; true = inverted
    std::vector<std::pair<int, int>> shown, hidden;
};

// Shown pixels must lie inside every plain mask and outside every inverted one. In "hole in a
// mask" that means x < 32 and y >= 32, so (10, 50) is shown while (10, 10), in the hole, is not.
TEST_F(GlTest, ClipsByNestedAndInvertedMasks) {
    const ClipCase cases[] = {
        {"inside", {{Quad(0, 0, 32, 64, kBlue), false}}, {{10, 10}}, {{50, 10}}},
        {"outside", {{Quad(0, 0, 32, 64, kBlue), true}}, {{50, 10}}, {{10, 10}}},
        {"nested",
         {{Quad(0, 0, 32, 64, kBlue), false}, {Quad(0, 0, 64, 32, kBlue), false}},
         {{10, 10}},
         {{10, 50}, {50, 10}, {50, 50}}},
        {"hole in a mask",
         {{Quad(0, 0, 32, 64, kBlue), false}, {Quad(0, 0, 64, 32, kBlue), true}},
         {{10, 50}},
         {{10, 10}, {50, 10}, {50, 50}}},
        {"mask inside a hole",
         {{Quad(0, 0, 32, 64, kBlue), true}, {Quad(0, 0, 64, 32, kBlue), false}},
         {{50, 10}},
         {{10, 10}, {10, 50}, {50, 50}}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        display_->beginFrame(kSize, kSize, kBlack);
        for (const auto& [mask, inverted] : c.masks) {
            // What is drawn between beginStencil and useStencil shapes the mask; from useStencil
            // on, drawing is clipped by it and by the masks around it.
            display_->beginStencil(1);
            draw(mask);
            display_->useStencil(inverted);
        }
        draw(Quad(0, 0, 64, 64, kRed));
        for (size_t i = 0; i < c.masks.size(); ++i) {
            display_->popStencil();
        }
        draw(Quad(60, 60, 4, 4, kGreen));  // after the last pop, nothing clips
        display_->endFrame();
        Image frame = display_->readPixels();
        for (auto [x, y] : c.shown) {
            EXPECT_EQ(pixel(frame, x, y)[0], 255) << x << "," << y;
        }
        for (auto [x, y] : c.hidden) {
            EXPECT_EQ(pixel(frame, x, y)[0], 0) << x << "," << y;
        }
        EXPECT_EQ(pixel(frame, 62, 62)[1], 255);
    }
}

TEST_F(GlTest, MaskKeepsOnlyTexelsAboveTheAlphaThreshold) {
    Image stripes = solid(2, 1, {255, 255, 255, 255});
    stripes.at(1, 0)[3] = 40;  // right half nearly transparent
    auto texture = display_->createTexture(stripes, {.mipmaps = false});
    display_->beginFrame(kSize, kSize, kBlack);
    display_->beginStencil(0.5f);
    draw(Quad(0, 0, 64, 64, rgba(255, 255, 255, 0)), texture);  // colour and alpha play no part
    display_->useStencil(false);
    draw(Quad(0, 0, 64, 64, kRed));
    display_->popStencil();
    display_->endFrame();
    Image frame = display_->readPixels();
    // Alpha 40 is about 0.16, under the threshold of 0.5. Stretched over 64 pixels, the two texels
    // have their centres at 16 and 48; smooth filtering blends the alphas between those, so the
    // samples at 8 and 56 stay outside that stretch.
    EXPECT_EQ(pixel(frame, 8, 32)[0], 255);
    EXPECT_EQ(pixel(frame, 56, 32)[0], 0);
}

// The target is cleared to transparent and painted red from y = 8 up. Stretched four times onto
// the frame, the red must lie from 32 to 64; a texture turned upside down would swap the two
// samples.
TEST_F(GlTest, TargetTextureDrawsUprightWithTheCoordinatesOfAPicture) {
    engine::TextureId texture = 0;
    auto target = display_->createTarget(16, 16, &texture);
    display_->beginFrame(kSize, kSize, kBlack);
    display_->beginTarget(target, {0, 0, 0, 0});
    draw(Quad(0, 8, 16, 8, kRed));  // top half
    display_->endTarget();
    draw(Quad(0, 0, 64, 64, rgba(255, 255, 255)), texture);
    display_->endFrame();
    Image frame = display_->readPixels();
    EXPECT_EQ(pixel(frame, 32, 48), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(pixel(frame, 32, 16), (std::array{0, 0, 0, 255}));
    display_->destroyTarget(target);
}

TEST_F(GlTest, ShrunkCheckerboardTurnsEvenGrey) {
    Image board = solid(256, 256, {0, 0, 0, 255});
    for (int y = 0; y < 256; ++y) {
        // The start shifts by one on odd rows, so white and black alternate both ways and half the
        // texels are white. Three channels are filled, as alpha is 255 already.
        for (int x = (y & 1); x < 256; x += 2) {
            std::fill_n(board.at(x, y), 3, 255);
        }
    }
    auto texture = display_->createTexture(board);
    display_->beginFrame(kSize, kSize, kBlack);
    // 256 / 61 is about 4.2. Picking single texels at that step would give black and white pixels,
    // while a mean over each pixel's area comes to about 128.
    draw(Quad(0, 0, 61, 61, rgba(255, 255, 255)), texture);  // over four times smaller
    display_->endFrame();
    Image frame = display_->readPixels();
    for (int y = 4; y < 58; y += 7) {
        for (int x = 4; x < 58; x += 5) {
            EXPECT_NEAR(pixel(frame, x, y)[0], 128, 12) << x << "," << y;
        }
    }
}

// A mipmapped picture is filtered through its mipmaps only in the calls that shrink it: the
// choice must follow each call, whatever was drawn before it or beside it.
TEST_F(GlTest, AMipmappedPictureStaysSharpAtFullSizeAndTurnsGreyWhereShrunkInAnyOrder) {
    Image board = solid(256, 256, {0, 0, 0, 255});
    for (int y = 0; y < 256; ++y) {
        for (int x = (y & 1); x < 256; x += 2) {
            std::fill_n(board.at(x, y), 3, 255);
        }
    }
    auto texture = display_->createTexture(board);
    Quad full(0, 0, 32, 32, rgba(255, 255, 255));  // a texel a pixel
    // Texture coordinates of 0 and 1 become 0 and 0.125, which spreads 32 of the 256 texels over
    // 32 pixels.
    for (engine::Vertex& v : full.vertices) {
        v.u *= 32.f / 256;
        v.v *= 32.f / 256;
    }
    const Quad shrunk(32, 0, 30, 30, rgba(255, 255, 255));  // over eight times smaller
    // The list has each quad alone, full size after shrunk, and both orders within a frame, so a
    // filter left over from another draw would show up.
    const std::vector<std::vector<const Quad*>> frames = {
        {&full}, {&shrunk}, {&full}, {&full, &shrunk}, {&shrunk, &full}};
    for (size_t f = 0; f < frames.size(); ++f) {
        display_->beginFrame(kSize, kSize, kBlack);
        for (const Quad* quad : frames[f]) {
            draw(*quad, texture);
        }
        display_->endFrame();
        Image frame = display_->readPixels();
        for (const Quad* quad : frames[f]) {
            if (quad == &full) {
                for (int x = 4; x < 8; ++x) {
                    // One of two neighbours is white and the other black, which adds up to 255. An
                    // even grey would give two equal values, whose sum is even and cannot be 255.
                    EXPECT_EQ(pixel(frame, x, 10)[0] + pixel(frame, x + 1, 10)[0], 255) << f << ": " << x;
                }
            } else {
                for (int y = 2; y < 28; y += 5) {
                    for (int x = 34; x < 60; x += 3) {
                        EXPECT_NEAR(pixel(frame, x, y)[0], 128, 12) << f << ": " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(GlTest, APictureShownAtHalfSizeIsKeptHalvedWithItsLayout) {
    // A red and blue checkerboard of single texels in the left half, plain blue in the right.
    Image picture = solid(32, 32, {0, 0, 255, 255});
    const std::array<uint8_t, 4> red{255, 0, 0, 255};
    for (int y = 0; y < 32; ++y) {
        for (int x = (y & 1); x < 16; x += 2) {
            std::copy(red.begin(), red.end(), picture.at(x, y));
        }
    }
    auto full = display_->createTexture(picture, {.smooth = false});
    auto reduced = display_->createTexture(picture, {.smooth = false, .shownScale = 0.5f});
    display_->beginFrame(kSize, kSize, kBlack);
    draw(Quad(0, 0, 32, 32, rgba(255, 255, 255)), full);  // one texel a pixel: the full level shows
    draw(Quad(32, 0, 32, 32, rgba(255, 255, 255)), reduced);
    display_->endFrame();
    Image frame = display_->readPixels();
    EXPECT_NE(pixel(frame, 4, 4), pixel(frame, 5, 4));  // texels of the full picture alternate
    for (int x : {2, 5, 9, 12}) {
        auto p = pixel(frame, 32 + x, 6);  // the halved one holds their mean
        EXPECT_NEAR(p[0], 128, 2) << x;
        EXPECT_NEAR(p[2], 128, 2) << x;
    }
    EXPECT_EQ(pixel(frame, 32 + 24, 6), (std::array{0, 0, 255, 255}));  // and the layout stays
}

TEST_F(GlTest, SmoothOrNearestFilteringIsChosenPerTexture) {
    Image pair{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};  // red, blue
    auto smooth = display_->createTexture(pair, {.mipmaps = false});
    auto nearest = display_->createTexture(pair, {.mipmaps = false, .smooth = false});
    auto later = display_->createTexture(pair, {.mipmaps = false});
    display_->setTextureSmooth(later, false);
    display_->beginFrame(kSize, kSize, kBlack);
    draw(Quad(0, 0, 64, 20, rgba(255, 255, 255)), smooth);
    draw(Quad(0, 20, 64, 20, rgba(255, 255, 255)), nearest);
    draw(Quad(0, 40, 64, 20, rgba(255, 255, 255)), later);
    display_->endFrame();
    Image frame = display_->readPixels();
    // The texel centres are at 16 and 48, and the centre of pixel 28 is 12.5 of the 32 between
    // them: red is about 255 * 0.61 = 155. Nearest filtering keeps the whole left half red.
    EXPECT_NEAR(pixel(frame, 28, 10)[0], 150, 20);  // between the two texels: a blend
    EXPECT_EQ(pixel(frame, 28, 30), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(pixel(frame, 28, 50), (std::array{255, 0, 0, 255}));
}

TEST_F(GlTest, Rgba4444TexturesHoldFourBitLevelsStillPremultiplied) {
    Image ramp = solid(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Colour is half the alpha, which makes it a valid premultiplied value, and the
            // largest alpha, 63 * 4 = 252, still fits a byte.
            uint8_t a = uint8_t(x * 4), c = uint8_t(x * 2);
            std::array<uint8_t, 4> p{c, c, c, a};
            std::copy(p.begin(), p.end(), ramp.at(x, y));
        }
    }
    auto texture = display_->createTexture(ramp, {.format = engine::PixelFormat::RGBA4444});
    display_->beginFrame(kSize, kSize, {0, 0, 0, 0});
    draw(Quad(0, 0, 64, 64, rgba(255, 255, 255)), texture);
    display_->endFrame();
    Image frame = display_->readPixels();
    for (int x0 = 0; x0 < 64; x0 += 4) {  // the dither keeps the mean of each 4 x 4 block
        double mean = 0;
        for (int y = 8; y < 12; ++y) {
            for (int x = x0; x < x0 + 4; ++x) {
                auto p = pixel(frame, x, y);
                // A four-bit level n comes back as n * 17, with 15 giving 255, so a remainder
                // means that the value is not one of the 16 levels.
                EXPECT_EQ(p[3] % 17, 0) << x << "," << y;
                EXPECT_LE(p[0], p[3]) << x << "," << y;
                mean += p[3] / 16.0;
            }
        }
        // Alpha rises by 4 a column, so a block starting at x0 averages x0 * 4 + (0 + 4 + 8 + 12)
        // / 4. At x0 = 8 that is 38, which the dither has to mix from levels such as 34 and 51.
        EXPECT_NEAR(mean, x0 * 4 + 6, 3) << x0;
    }
}

// A picture given a band of rows at a time, reduced and mipmapped as it comes, draws as the
// same picture given whole, in either format; rows that never come are transparent.
TEST_F(GlTest, APictureGivenInBandsDrawsAsTheWholeOneInEitherFormat) {
    // Both sides are odd and 29 rows leave a last band of one, so halving and banding each meet a
    // remainder.
    Image picture = solid(37, 29, {0, 0, 0, 0});
    for (int y = 0; y < 29; ++y) {
        for (int x = 0; x < 37; ++x) {
            auto a = uint8_t(40 + (x * 5 + y * 3) % 200);
            // Alpha runs from 40 to 239 and each channel is at most alpha, as premultiplied
            // colours require: the factors reach 3/3, 1/2 and 2/2.
            std::array<uint8_t, 4> p{uint8_t(a * (x % 4) / 3), uint8_t(a / 2), uint8_t(a * (y % 3) / 2), a};
            std::copy(p.begin(), p.end(), picture.at(x, y));
        }
    }
    for (auto format : {engine::PixelFormat::RGBA8888, engine::PixelFormat::RGBA4444}) {
        for (float shown : {1.f, 0.5f}) {
            engine::TextureOptions options{.smooth = false, .format = format, .shownScale = shown};
            auto whole = display_->createTexture(picture, options);
            auto banded = display_->beginTexture(37, 29, options);
            for (int y = 0; y < 29; y += 4) {
                Image band{37, std::min(4, 29 - y), {}};
                band.pixels.assign(picture.at(0, y), picture.at(0, y) + size_t(band.height) * 37 * 4);
                display_->addTextureRows(banded, band);
            }
            display_->endTexture(banded);
            auto partial = display_->beginTexture(37, 29, options);
            display_->endTexture(partial);
            display_->beginFrame(kSize, kSize, kBlack);
            draw(Quad(0, 0, 37, 29, rgba(255, 255, 255)), whole);
            draw(Quad(0, 32, 37, 29, rgba(255, 255, 255)), banded);
            draw(Quad(40, 0, 20, 20, rgba(255, 255, 255)), partial);
            display_->endFrame();
            Image frame = display_->readPixels();
            for (int y = 0; y < 29; ++y) {
                for (int x = 0; x < 37; ++x) {
                    // The banded copy is drawn 32 higher, so row y is compared with row 32 + y.
                    // ASSERT stops at the first mismatch, where 37 * 29 pixels could otherwise
                    // each report one.
                    ASSERT_EQ(pixel(frame, x, y), pixel(frame, x, 32 + y)) << x << "," << y << " " << shown;
                }
            }
            EXPECT_EQ(pixel(frame, 50, 10), (std::array{0, 0, 0, 255}));
        }
    }
}

TEST_F(GlTest, FrameAreaLeavesBlackBars) {
    display_->setFrameArea(16, 0, kSize, kSize);
    display_->beginFrame(32, kSize, {1, 1, 1, 1});
    draw(Quad(0, 0, 8, 8, kRed));
    display_->endFrame();
    Image frame = display_->readPixels();
    ASSERT_EQ(frame.width, 32);
    // Green tells the two colours apart: 0 in the red quad, 255 in the white that the frame is
    // cleared to.
    EXPECT_EQ(pixel(frame, 2, 2)[1], 0);      // red at the area's own origin
    EXPECT_EQ(pixel(frame, 20, 20)[1], 255);  // white inside
}

}  // namespace
}  // namespace test
