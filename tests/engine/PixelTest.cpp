// Drawing by its pixels, through the software display: order, clipping, blending, scaling.
#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

struct Pixels : ::testing::Test {
    // A 100 x 200 window over a 200 x 400 design: two units to a pixel.
    harness::Harness h{harness::Options{.width = 100, .height = 200, .designHeight = 400, .pixels = true}};
    Scene* scene = Scene::create();
    void SetUp() override { h.run(scene); }

    /// The colour at a design point, read from the window.
    Color4B at(Image& image, float x, float y) {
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
    EXPECT_NEAR(at(image, 50, 50).r, 127, 2);
}

// A stencil clips by its geometry whatever its colour or alpha, also fully transparent.
struct StencilCase {
    const char* name;
    Node* (*make)();
};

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
         n->setOpacity(0);
         return n;
     }},
    {"faint colour layer",
     []() -> Node* {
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
            clip->addChild(LayerColor::create({255, 0, 0, 255}, 200, 200));
            scene->addChild(clip);
            Image image = h.screenshot();
            EXPECT_EQ(at(image, 50, 50).r, inverted ? 0 : 255);
            EXPECT_EQ(at(image, 150, 150).r, inverted ? 255 : 0);
        }
    }
}

TEST_F(Pixels, ASpriteShowsItsPictureFlippedAndScaled) {
    Image picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};  // red, blue
    Ref<Texture> texture = create<Texture>(&h.activeDisplay(), picture, std::string("p"));
    Sprite* s = Sprite::createWithTexture(texture);
    s->setScale(50);  // 100 x 50 units
    s->setPosition(100, 100);
    scene->addChild(s);
    Image image = h.screenshot();
    EXPECT_EQ(at(image, 60, 100).r, 255);
    EXPECT_EQ(at(image, 140, 100).b, 255);
    s->setFlippedX(true);
    image = h.screenshot();
    EXPECT_EQ(at(image, 60, 100).b, 255);
}

}  // namespace
