// Clips its children's drawing to its stencil's geometry, whatever the stencil's colour or
// alpha (pixels whose alpha exceeds the threshold count), or to the outside when inverted.
// The stencil is a node of its own, with its own transform relative to the clipping node.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);
    bool init(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_; }
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }
    float alphaThreshold() const { return threshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentWorld) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ref<Node> stencil_;
    float threshold_ = 1;
    bool inverted_ = false, inside_ = false;
    Affine parentWorld_;
};

}  // namespace engine
