// Drawing by its pixels, through the software display: order, clipping, blending, scaling.
#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Tests place nodes in design units, take a screenshot and probe it through at(), which hides the
// scale and the flipped y axis. Probe points are kept well inside or outside shapes, so that
// rounding to a pixel doesn't matter.
struct Pixels : ::testing::Test {
    // A 100 x 200 window over a 200 x 400 design: two units to a pixel.
    harness::Harness h{harness::Options{.width = 100, .height = 200, .designHeight = 400, .pixels = true}};
    Scene* scene = Scene::create();
    void SetUp() override { h.run(scene); }

    /// The colour at a design point, read from the window.
    Color4B at(Image& image, float x, float y) {
        // Design y grows upwards while image rows run down from the top. With a height of 200, the
        // point (75, 75) is column 37, row 200 - 1 - 37 = 162. Points must stay below 200 across
        // and 400 up, or the read leaves the picture.
        const uint8_t* p = image.at(int(x / 2), image.height - 1 - int(y / 2));
        return {p[0], p[1], p[2], p[3]};
    }
    LayerColor* square(Color4B colour, float x, float y, float side, int z = 0) {
        auto* layer = LayerColor::create(colour, side, side);
        layer->setPosition(x, y);
        scene->addChild(layer, z);
        return layer;
    }
};

TEST_F(Pixels, LaterAndHigherNodesCoverEarlierOnes) {
    // In both overlapping pairs the square that should win is added first, so drawing by arrival
    // alone would fail the test.
    square({255, 0, 0, 255}, 0, 0, 100, 1);
    square({0, 0, 255, 255}, 50, 50, 100, 0);
    square({0, 255, 0, 255}, 150, 150, 40)->setGlobalZ(-1);
    square({255, 255, 255, 255}, 160, 160, 20)->setGlobalZ(-2);
    Image image = h.screenshot();
    EXPECT_EQ(at(image, 75, 75), (Color4B{255, 0, 0, 255}));  // local z 1 over 0
    EXPECT_EQ(at(image, 120, 120), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(image, 170, 170), (Color4B{0, 255, 0, 255}));  // global -1 over -2
    EXPECT_EQ(at(image, 190, 300), (Color4B{0, 0, 0, 255}));
}

TEST_F(Pixels, HalfTransparentColoursBlendPremultiplied) {
    square({255, 255, 255, 255}, 0, 0, 100);
    square({0, 0, 0, 128}, 0, 0, 100);
    Image image = h.screenshot();
    // Black adds nothing, and the white below keeps 1 - 128/255 of itself: 255 - 128 = 127.
    EXPECT_NEAR(at(image, 50, 50).r, 127, 2);
}

// A stencil clips by its geometry whatever its colour or alpha, also fully transparent.
struct StencilCase {
    const char* name;
    // Builds a new stencil at each call, since every run clears the scene and starts with its own
    // clipping node.
    Node* (*make)();
};

// Each stencil covers (0, 0) to (100, 100), so the same two probe points serve them all.
const StencilCase kStencils[] = {
    {"clear rectangle",
     []() -> Node* {
         auto* n = DrawNode::create();
         n->drawSolidRect({0, 0}, {100, 100}, {1, 1, 1, 0});
         return n;
     }},
    {"clear polygon with a border",
     []() -> Node* {
         auto* n = DrawNode::create();
         n->drawPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0, 0, 0}, 2, {1, 1, 1, 0});
         return n;
     }},
    {"invisible node",
     []() -> Node* {
         auto* n = DrawNode::create();
         n->drawSolidRect({0, 0}, {100, 100}, {1, 0, 0, 1});
         // Here the shape's own colour is opaque and only the node's opacity is 0, so the
         // transparency comes by another route than in the cases above.
         n->setOpacity(0);
         return n;
     }},
    {"faint colour layer",
     []() -> Node* {
         // Alpha 3 of 255 is not quite clear: a mask that kept only pixels above some alpha
         // threshold could lose it.
         return LayerColor::create({0, 0, 0, 3}, 100, 100);
     }},
};

TEST_F(Pixels, AClippingNodeShowsItsChildrenInsideItsStencilOnlyOrOutsideWhenInverted) {
    for (const StencilCase& c : kStencils) {
        for (bool inverted : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inverted ? ", inverted" : ""));
            scene->removeAllChildren();
            auto* clip = ClippingNode::create(c.make());
            clip->setInverted(inverted);
            // The child is larger than the stencil, so (150, 150) is covered by it but lies
            // outside the mask. Red there can only mean that the mask let it through.
            clip->addChild(LayerColor::create({255, 0, 0, 255}, 200, 200));
            scene->addChild(clip);
            Image image = h.screenshot();
            EXPECT_EQ(at(image, 50, 50).r, inverted ? 0 : 255);
            EXPECT_EQ(at(image, 150, 150).r, inverted ? 255 : 0);
        }
    }
}

// The headless display keeps no pixels, but the stencil's geometry reaches it all the same.
TEST(HeadlessStencil, ATransparentStencilHandsItsTrianglesToTheDisplay) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    auto* stencil = DrawNode::create();
    stencil->drawSolidRect({0, 0}, {100, 100}, {1, 1, 1, 0});
    auto* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create({255, 0, 0, 255}, 200, 200));
    scene->addChild(clip);
    // One batch for the mask and one for the red child. A renderer that skipped fully transparent
    // shapes would lose the first, and the clipping with it.
    EXPECT_EQ(h.drawFrame(), 2);
    ASSERT_EQ(h.display().batches().size(), 2u);
    EXPECT_EQ(h.display().batches()[0].triangles, 2u);  // the mask
}

TEST_F(Pixels, ADrawNodeFollowsItsParentsAndFadesWithItsOpacity) {
    auto* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto* shape = DrawNode::create();
    shape->drawSolidRect({0, 0}, {20, 20}, {1, 0, 0, 1});
    parent->addChild(shape);
    scene->addChild(parent);
    Image image = h.screenshot();
    // Scaled by 2 from (100, 200), the 20-unit square covers (100, 200) to (140, 240). Unscaled it
    // would end at (120, 220) and miss this point.
    EXPECT_EQ(at(image, 130, 230), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 90, 230).r, 0) << "left of the placed shape";
    EXPECT_EQ(at(image, 150, 230).r, 0) << "beyond its scaled size";
    shape->setOpacity(128);
    image = h.screenshot();
    EXPECT_NEAR(at(image, 130, 230).r, 128, 1) << "half red over the black window";
}

TEST_F(Pixels, ASpriteShowsItsPictureFlippedAndScaled) {
    Image picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};  // red, blue
    Ref<Texture> texture = create<Texture>(&h.activeDisplay(), picture, std::string("p"));
    Sprite* s = Sprite::createWithTexture(texture);
    s->setScale(50);  // 100 x 50 units
    s->setPosition(100, 100);
    scene->addChild(s);
    Image image = h.screenshot();
    // The sprite is centred on x 100 and spans 50 to 150, red on the left half and blue on the
    // right. The probes keep away from the middle, where scaling may mix the two.
    EXPECT_EQ(at(image, 60, 100).r, 255);
    EXPECT_EQ(at(image, 140, 100).b, 255);
    s->setFlippedX(true);
    image = h.screenshot();
    EXPECT_EQ(at(image, 60, 100).b, 255);
}

// Across the middle of a tall glyph: the outline's colour at its sides, the label's inside.
TEST_F(Pixels, AnOutlineSurroundsTheGlyphsInItsOwnColour) {
    // Width 0 is the control: it must neither grow the label nor show any white.
    for (int outline : {0, 6}) {
        SCOPED_TRACE(outline);
        scene->removeAllChildren();
        Label* label = Label::createWithSystemFont("l", "", 160);
        if (label->contentSize().height == 0) {
            GTEST_SKIP() << "no system font";
        }
        Size plain = label->contentSize();
        label->setColor({0, 0, 255});
        label->enableOutline({255, 255, 255, 255}, outline);
        // The outline takes room on both sides, so a width of 6 adds 12 to each dimension.
        EXPECT_EQ(label->contentSize(),
                  Size(plain.width + float(2 * outline), plain.height + float(2 * outline)));
        label->setPosition(100, 200);
        scene->addChild(label);
        Image image = h.screenshot();
        int white = 0, blue = 0;
        for (int x = 60; x < 140; ++x) {
            Color4B c = at(image, float(x), 190);
            // White and blue both have a high blue channel, so red tells them apart. Blended edge
            // pixels, with red between 60 and 200, count as neither.
            white += c.r > 200 && c.b > 200;
            blue += c.b > 200 && c.r < 60;
        }
        EXPECT_GT(blue, 0);
        EXPECT_EQ(white > 0, outline > 0) << white;
    }
}

TEST_F(Pixels, LinesSetCloserThanTheFontDrawTheLastLinesDescendersBelowTheBox) {
    Label* label = Label::createWithSystemFont("y\ny", "", 120);
    if (label->contentSize().height == 0) {
        GTEST_SKIP() << "no system font";
    }
    label->setColor({0, 0, 255});
    label->setLineHeight(60);
    label->setAnchor({0.5f, 0});
    label->setPosition(100, 150);  // the box's lower edge at y 150
    scene->addChild(label);
    // Two lines of 60, although the font size is 120: the box follows the line height and not the
    // glyphs, which is why the tail of the last y falls outside it.
    EXPECT_EQ(label->contentSize().height, 120);
    Image image = h.screenshot();
    int below = 0;
    for (int x = 40; x < 160; x += 2) {
        // Steps of 2 units visit each pixel once. Stopping at 148 leaves a pixel's gap below the
        // box edge, so a glyph that merely touches the edge isn't counted.
        for (int y = 100; y < 148; y += 2) {
            below += at(image, float(x), float(y)).b > 150;
        }
    }
    EXPECT_GT(below, 0);
}

TEST_F(Pixels, ARenderTextureShowsWhatWasDrawnUprightAndReadsBackTopRowFirst) {
    auto* picture = RenderTexture::create(20, 20);
    // The content never joins the scene, so this Ref is what holds it while it is rendered.
    Ref<Node> content = LayerColor::create({255, 0, 0, 255}, 20, 10);
    content->setPosition(0, 10);  // the top half
    picture->render(content);
    scene->addChild(picture);
    Image image = h.screenshot();
    EXPECT_EQ(at(image, 10, 15), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 10, 5), (Color4B{0, 0, 0, 255}));

    Image read = picture->readImage();
    // The texture has one pixel per unit, 20 and not 10, whatever the window's scale.
    ASSERT_EQ(read.width, 20);
    EXPECT_EQ(read.at(5, 2)[0], 255);
    // Row 17 is in the lower half, where nothing was drawn: it stays transparent, and on screen
    // the black window shows through.
    EXPECT_EQ(read.at(5, 17)[3], 0);
    // Sends the read pixels back through a texture. If reading and creating disagreed on which row
    // comes first, the copy would stand upside down beside the original.
    Sprite* copy = Sprite::createWithTexture(Texture::createWithImage(read));
    copy->setAnchor({0, 0});
    copy->setPosition(100, 0);
    scene->addChild(copy);
    image = h.screenshot();
    EXPECT_EQ(at(image, 110, 15), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 110, 5), (Color4B{0, 0, 0, 255}));
}

}  // namespace
