// Scenes drawn through the OpenGL ES display, judged by their pixels.
#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/render/GlFixture.h"
#include "tests/support/Harness.h"

namespace test {
namespace {

using namespace engine;

struct GlScene : GlTest {
    std::unique_ptr<harness::Harness> h;
    Scene* scene = nullptr;

    void SetUp() override {
        GlTest::SetUp();
        // A skip or a fatal assertion in the base SetUp returns only from that function, so this
        // one must look for itself. Going on would hand the harness a display that was never made
        // or is not usable.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        h = std::make_unique<harness::Harness>(
            harness::Options{.width = kSize, .height = kSize, .designHeight = float(kSize)});
        h->useDisplay(display_.get());
        scene = Scene::create();
        h->run(scene);
    }
    void TearDown() override {
        // The harness holds a raw pointer to the display, so it must go before the base class
        // destroys the display.
        h.reset();
        GlTest::TearDown();
    }
};

TEST_F(GlScene, ATransparentStencilClipsByItsGeometry) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "inside");
        scene->removeAllChildren();
        auto* stencil = DrawNode::create();
        // The stencil covers x 0 to 32 of the 64-pixel frame with alpha 0. Pixel 10 therefore lies
        // inside it and pixel 50 outside, and inverting the clip swaps which of them is red.
        stencil->drawSolidRect({0, 0}, {32, 64}, {1, 1, 1, 0});
        auto* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->addChild(LayerColor::create({255, 0, 0, 255}, 64, 64));
        scene->addChild(clip);
        Image frame = h->screenshot();
        EXPECT_EQ(pixel(frame, 10, 30)[0], inverted ? 0 : 255);
        EXPECT_EQ(pixel(frame, 50, 30)[0], inverted ? 255 : 0);
    }
}

TEST_F(GlScene, ARenderTextureShowsUprightAndReadsBackTopRowFirst) {
    auto* picture = RenderTexture::create(16, 16);
    Ref<Node> content = LayerColor::create({255, 0, 0, 255}, 16, 8);
    // Eight high and placed at y 8, the layer fills y 8 to 16 of the picture. Image rows count
    // from the top, so row 2 is red and row 13 is still empty.
    content->setPosition(0, 8);  // the top half
    picture->render(content);
    scene->addChild(picture);
    Image read = picture->readImage();
    ASSERT_EQ(read.width, 16);
    EXPECT_EQ(read.at(4, 2)[0], 255);
    EXPECT_EQ(read.at(4, 13)[3], 0);
    Sprite* copy = Sprite::createWithTexture(Texture::createWithImage(read));
    copy->setAnchor({0, 0});
    // At x 32 the copy stands beside the picture, so pixel 40 of the frame matches pixel 8. Equal
    // colours at both show that reading back and uploading again does not flip the image.
    copy->setPosition(32, 0);
    scene->addChild(copy);
    Image frame = h->screenshot();
    EXPECT_EQ(pixel(frame, 8, 12)[0], 255);
    EXPECT_EQ(pixel(frame, 8, 4)[0], 0);
    EXPECT_EQ(pixel(frame, 40, 12)[0], 255);
    EXPECT_EQ(pixel(frame, 40, 4)[0], 0);
}

}  // namespace
}  // namespace test
