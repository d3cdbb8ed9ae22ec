// Layers: window-sized nodes placed by their bottom-left corner; a colour layer fills itself.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init();
};

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B colour);
    static LayerColor* create(Color4B colour, float width, float height);
    bool init(Color4B colour);
    bool init(Color4B colour, float width, float height);
    void draw(Renderer& renderer, const Affine& world) override;
};

}  // namespace engine
