/*
 * Gives window-sized nodes and a filled rectangle with a colour of its own. The short LayerColor
 * init reads the window's size once and passes it to the long one, which stores everything in the
 * Node fields that draw later reads.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

LayerColor* LayerColor::create(Color4B colour) {
    return engine::create<LayerColor>(colour);
}
LayerColor* LayerColor::create(Color4B colour, float width, float height) {
    return engine::create<LayerColor>(colour, width, height);
}

bool LayerColor::init(Color4B colour) {
    Size size = Director::instance().visibleSize();
    return init(colour, size.width, size.height);
}

bool LayerColor::init(Color4B colour, float width, float height) {
    setContentSize(Size(width, height));
    // The colour is split in two, so a later setOpacity or setColor changes one half alone;
    // vertexColour joins them again at each draw.
    setColor({colour.r, colour.g, colour.b});
    setOpacity(colour.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& world) {
    Size s = contentSize();
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                       world.apply({0, s.height})};
    static const Vec2 kUv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    renderer.quad(corners, kUv, 0, vertexColour());
}

}  // namespace engine
