/*
 * Draws its children through a mask made from a stencil node. visit first submits the node as a
 * single item; draw then writes the mask, draws the children with inside_ set, so that visit walks
 * them instead of submitting again, and removes the mask.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return engine::create<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (stencil_) {
        stencil_->cleanup();
    }
}

// The stencil is not among the children, so its enter and exit calls are passed on by hand.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && isRunning()) {
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) {
        return;
    }
    if (!inside_) {
        // Drawn as one item: the stencil and the children go together.
        parentWorld_ = parentWorld;
        renderer.submit(this, parentWorld * localTransform());
        return;
    }
    Affine world = parentWorld * localTransform();
    for (Node* child : children()) {
        child->visit(renderer, world);
    }
}

void ClippingNode::draw(Renderer& renderer, const Affine& world) {
    Display* display = renderer.display();
    // Whatever the renderer still holds must be drawn before each change of stencil state, or it
    // would fall under the wrong mask.
    renderer.flush();
    if (display) {
        display->beginStencil(threshold_);
    }
    // The old value is put back afterwards, since this node may itself be part of another stencil.
    bool outer = renderer.drawingMask();
    renderer.setDrawingMask(true);
    if (stencil_) {
        renderer.drawTree(stencil_, world);
    }
    renderer.setDrawingMask(outer);
    renderer.flush();
    if (display) {
        display->useStencil(inverted_);
    }
    inside_ = true;
    // visit applies the local transform again, so it needs the parent's transform; passing world
    // would apply it twice.
    renderer.drawTree(this, parentWorld_);
    inside_ = false;
    renderer.flush();
    if (display) {
        display->popStencil();
    }
}

}  // namespace engine
