// A sprite's picture copied brighter or grey, in straight colour, wherever the sprite stands.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/render/SoftwareDisplay.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

namespace {

// Copies a sprite's picture through the helper, draws the copy into an off-screen target and reads
// the pixels back.
struct GrayLight : ::testing::Test {
    engine::SoftwareDisplay pixels;  // outlives the harness, which frees its textures
    harness::Harness game;
    engine::Ref<engine::Sprite> sprite;
    void SetUp() override {
        game.useDisplay(&pixels);
        game.run(engine::Scene::create());
        // Two pixels: an opaque one with three different channels and a fully transparent one,
        // whose alpha must survive the copy.
        engine::Image image{2, 1, {100, 200, 50, 255, 0, 0, 0, 0}};
        sprite = engine::Sprite::createWithTexture(engine::Texture::createWithImage(image));
        sprite->setPosition(300, 300);
    }
    /// The first pixel's colour and the second's alpha of the copy.
    std::vector<int> copied(bool brighten, int amount) {
        engine::Texture* copy =
            GLViewUtil::getInstance()->graylightWithSprite(sprite.get(), brighten, amount);
        engine::Ref<engine::Sprite> shown = engine::Sprite::createWithTexture(copy);
        // Anchored at its corner, the copy covers the 2 x 1 target exactly.
        shown->setAnchor({0, 0});
        auto* target = engine::RenderTexture::create(2, 1);
        target->render(shown.get());
        engine::Image image = target->readImage();
        return {image.at(0, 0)[0], image.at(0, 0)[1], image.at(0, 0)[2], image.at(1, 0)[3]};
    }
};

// Allows a difference of 2 per entry, for rounding in 8-bit channels.
void near(const std::vector<int>& got, const std::vector<int>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], expected[i], 2) << "entry " << i;
    }
}

TEST_F(GrayLight, BrightensEachChannelUpToWhiteAndGreysByItsWeights) {
    // Adds 100 to each channel: 100 becomes 200, 50 becomes 150, and 200 stops at 255 instead of
    // wrapping.
    near(copied(true, 100), {200, 255, 150, 0});
    near(copied(false, 0), {115, 115, 115, 0});  // 0.2 x 100 + 0.4 x 200 + 0.3 x 50
    // Making the copies must leave the sprite's own position and anchor as they were.
    EXPECT_EQ(sprite->position(), (engine::Vec2{300, 300}));
    EXPECT_EQ(sprite->anchor(), (engine::Vec2{0.5f, 0.5f}));
}

}  // namespace
