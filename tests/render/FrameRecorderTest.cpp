// Frames through the recorder in front of the OpenGL ES display: a still frame reaches the display
// not at all, and any change that shows is drawn in the very next frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/FrameRecorder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/render/GlFixture.h"
#include "tests/support/Harness.h"

namespace test {
namespace {

using namespace engine;

/// Hands everything to the display behind and counts what reaches it.
class Counting final : public Display {
public:
    // Keeps a reference, not the display itself, so the inner display must outlive this one.
    explicit Counting(Display& inner) : inner_(inner) {}
    // Both count calls that got through: frames for beginFrame and triangles for drawTriangles, so
    // one batch of many triangles adds 1.
    int frames = 0, triangles = 0;

    TextureId beginTexture(int w, int h, TextureOptions o) override { return inner_.beginTexture(w, h, o); }
    void addTextureRows(TextureId id, const Image& rows) override { inner_.addTextureRows(id, rows); }
    void endTexture(TextureId id) override { inner_.endTexture(id); }
    void destroyTexture(TextureId id) override { inner_.destroyTexture(id); }
    void beginFrame(int w, int h, Color4F clear) override {
        ++frames;
        inner_.beginFrame(w, h, clear);
    }
    void drawTriangles(std::span<const Vertex> v, std::span<const uint16_t> i, TextureId t,
                       Blend b) override {
        ++triangles;
        inner_.drawTriangles(v, i, t, b);
    }
    void endFrame() override { inner_.endFrame(); }
    void beginStencil(float threshold) override { inner_.beginStencil(threshold); }
    void useStencil(bool inverted) override { inner_.useStencil(inverted); }
    void popStencil() override { inner_.popStencil(); }
    TargetId createTarget(int w, int h, TextureId* texture) override {
        return inner_.createTarget(w, h, texture);
    }
    void destroyTarget(TargetId id) override { inner_.destroyTarget(id); }
    void beginTarget(TargetId id, Color4F clear) override { inner_.beginTarget(id, clear); }
    void endTarget() override { inner_.endTarget(); }
    Image readTarget(TargetId id) override { return inner_.readTarget(id); }
    Image readPixels() override { return inner_.readPixels(); }
    int drawCalls() const override { return inner_.drawCalls(); }

private:
    Display& inner_;
};

Image solid(Color3B c) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 16; ++i) {
        pixels.insert(pixels.end(), {c.r, c.g, c.b, 255});
    }
    return Image{4, 4, pixels};
}

// Calls go from the harness to the recorder, then to the counter and on to the real display.
// Whatever the recorder holds back therefore leaves the counter's numbers as they were.
struct StillFrames : GlTest {
    std::unique_ptr<Counting> counting;
    std::unique_ptr<FrameRecorder> recorder;
    std::unique_ptr<harness::Harness> h;
    Scene* scene = nullptr;

    void SetUp() override {
        GlTest::SetUp();
        // A skip or fatal failure in the base's SetUp ends only that function, so it has to be
        // asked for here before display_ is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        counting = std::make_unique<Counting>(*display_);
        recorder = std::make_unique<FrameRecorder>(*counting);
        // The window and the design height are both kSize, so a scene unit is a pixel and
        // positions can serve as pixel coordinates in the checks.
        h = std::make_unique<harness::Harness>(
            harness::Options{.width = kSize, .height = kSize, .designHeight = float(kSize), .draw = true});
        h->useDisplay(recorder.get());
        scene = Scene::create();
        h->run(scene);
    }
    void TearDown() override {
        // Torn down from the outside in: the harness draws through the recorder, the recorder
        // refers to the counter and the counter to display_, so the base's TearDown comes last.
        h.reset();
        recorder.reset();
        counting.reset();
        GlTest::TearDown();
    }

    /// Frames that change nothing: none of them may reach the display.
    void stillSpell() {
        // Two frames let changes made just before this be drawn; takeDrawn() then clears the flag
        // they raised, so that a true after the 30 frames could come from those frames alone.
        h->frames(2);
        int frames = counting->frames, triangles = counting->triangles;
        long drawn = recorder->framesDrawn();
        recorder->takeDrawn();
        h->frames(30);
        EXPECT_EQ(counting->frames, frames);
        EXPECT_EQ(counting->triangles, triangles);
        EXPECT_EQ(recorder->framesDrawn(), drawn);
        EXPECT_FALSE(recorder->takeDrawn()) << "nothing new to present";
        EXPECT_EQ(recorder->drawCalls(), 0);
    }
};

// Each case starts from a recorder at rest, makes its change, runs a single frame and compares the
// pixels on either side of it. The scene is shared, so a later case meets the changes of the
// earlier ones.
TEST_F(StillFrames, AChangeAfterAStillSpellShowsInTheNextFrame) {
    LayerColor* backdrop = LayerColor::create({0, 0, 255, 255}, kSize, kSize);
    scene->addChild(backdrop);
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(solid({255, 255, 255})));
    sprite->setScale(4);
    sprite->setPosition(16, 48);
    scene->addChild(sprite);
    Label* label = Label::createWithSystemFont("i", "", 20);
    label->setPosition(48, 48);
    scene->addChild(label);
    auto* target = RenderTexture::create(16, 16);
    target->render(LayerColor::create({255, 0, 0, 255}, 16, 16));
    target->setPosition(8, 8);
    scene->addChild(target);
    Sprite* swapped = Sprite::createWithTexture(Texture::createWithImage(solid({255, 0, 0})));
    swapped->setScale(4);
    swapped->setPosition(48, 16);
    scene->addChild(swapped);

    struct Case {
        const char* name;
        std::function<void()> change;
        // With x at -1 the check of a single pixel is skipped, and the comparison of the whole
        // image has to do.
        int x, y;  // a pixel that the change turns, if any one is sure to
    } const cases[] = {
        {"a sprite's colour",
         [&] {
             sprite->setColor({0, 255, 0});
         },
         16, 48},
        {"a label's text", [&] { label->setString("WWW"); }, -1, -1},
        {"a render target drawn into",
         [&] {
             target->render(LayerColor::create({0, 255, 0, 255}, 16, 16));
         },
         16, 16},
        // Released at the frame's end, the old texture's id is free for the next one.
        {"a texture rebuilt",
         [&] {
             swapped->removeFromParent();
             // This frame shows the removal, which is a change in itself. Its flag is taken here,
             // or the check after the swap could pass on the removal alone.
             h->frames(1);
             recorder->takeDrawn();
             swapped = Sprite::createWithTexture(Texture::createWithImage(solid({0, 255, 0})));
             swapped->setScale(4);
             swapped->setPosition(48, 16);
             scene->addChild(swapped);
         },
         48, 16},
        {"the drawable's size",
         [&] {
             h->director().setWindowSize({32, 32});
         },
         -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stillSpell();
        Image before = recorder->readPixels();
        c.change();
        h->frames(1);
        EXPECT_TRUE(recorder->takeDrawn());
        Image after = recorder->readPixels();
        EXPECT_NE(after.pixels, before.pixels);
        if (c.x >= 0) {
            EXPECT_NE(pixel(after, c.x, c.y), pixel(before, c.x, c.y));
        }
        // A frame drawn anew from scratch shows the same: the change was whole in that frame.
        recorder->redraw();
        h->frames(1);
        EXPECT_EQ(recorder->readPixels().pixels, after.pixels);
    }
}

TEST_F(StillFrames, AStillFrameReadsBackAsDrawn) {
    scene->addChild(LayerColor::create({0, 255, 0, 255}, kSize, kSize));
    h->frames(1);
    Image drawn = recorder->readPixels();
    h->frames(3);
    // Without this the comparison below would prove little: a frame drawn again would have the
    // same pixels as well.
    ASSERT_EQ(recorder->drawCalls(), 0);
    EXPECT_EQ(recorder->readPixels().pixels, drawn.pixels);
    EXPECT_EQ(pixel(drawn, 10, 10)[1], 255);
}

// At the level of the display's calls: the same triangles with a texture of the same id whose
// pixels are new.
TEST_F(StillFrames, ATextureIdUsedAgainForNewPixelsCountsAsAChange) {
    // The frames below are issued by hand, so the director's own drawing is switched off to keep
    // its calls out of the recorder.
    h->director().setDrawing(false);
    TextureId red = recorder->createTexture(solid({255, 0, 0}));
    Quad quad(0, 0, kSize, kSize, rgba(255, 255, 255));
    // True if the frame held something new. The quad, size and clear colour stay the same, so the
    // texture is the one thing that can make a difference.
    auto frame = [&](TextureId texture) {
        recorder->beginFrame(kSize, kSize, {0, 0, 0, 1});
        recorder->drawTriangles(quad.vertices, quad.indices, texture, Blend::Premultiplied);
        recorder->endFrame();
        return recorder->takeDrawn();
    };
    EXPECT_TRUE(frame(red));
    EXPECT_FALSE(frame(red));
    // Destroyed before the next one is created, so that the id is free to be given out again and
    // the calls for red and green can be identical.
    recorder->destroyTexture(red);
    TextureId green = recorder->createTexture(solid({0, 255, 0}));
    EXPECT_TRUE(frame(green));
    EXPECT_EQ(pixel(recorder->readPixels(), 10, 10)[1], 255);
    EXPECT_FALSE(frame(green));
    // A change of filter leaves the id, pixels and vertices alone, yet it can alter what is seen,
    // so the next frame has to count as new.
    recorder->setTextureSmooth(green, false);
    EXPECT_TRUE(frame(green));
    recorder->destroyTexture(green);
}

}  // namespace
}  // namespace test
