/*
 * Stacks the landscape on one parallax node, from the sky at depth 0 to the flowers at depth 5.
 * Each layer is added with a ratio, its share of the parallax node's motion, and an offset. The
 * hills and rows are strips that are started once they are in place and wrap by themselves.
 * Running the scene moves just the parallax node, and the ratios turn that into the speed of each
 * layer.
 */
#include "Classes/scene/SceneBase/GLSceneNode.h"

#include "Classes/scene/SceneBase/GLBottomView.h"
#include "Classes/view/ScrollImage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kRunTag = 1;
constexpr float kTreeLowering = 50;

Size window() {
    return engine::director().visibleSize();
}

/// A strip of two rows of bottom pieces, a window apart, laid out anew as they wrap.
ScrollImage* rowStrip(Vec2 origin, float pieceWidth, const char* prefix, int kinds, int count, float minScale,
                      float maxScale, Vec2 anchor, bool lowering) {
    std::vector<engine::Node*> rows;
    for (int i = 0; i < 2; ++i) {
        auto* row = GLBottomView::create(origin, window(), pieceWidth, prefix, kinds, count, minScale,
                                         maxScale, int(GLBottomView::ScaleMode::Both), anchor);
        // The amount is passed for both kinds of row; the flag alone decides whether it applies,
        // and only the trees set it.
        row->setLowering(lowering, kTreeLowering);
        row->resetStatus();
        rows.push_back(row);
    }
    return ScrollImage::create(rows, window().width, true, ScrollDirection::Horizontal);
}

}  // namespace

bool GLSceneNode::init(float value) {
    value_ = value;
    // Must exist before addHills and addRows, which add their layers to it unchecked.
    parallax_ = engine::ParallaxNode::create();
    addChild(parallax_);
    Size w = window();
    auto* sky = engine::Sprite::create("scene_1_bg.png");
    // Stretched per axis to cover the window exactly, whatever the picture's proportions. Its
    // ratio of 0 below keeps it still.
    sky->setScale(w.width / sky->contentSize().width, w.height / sky->contentSize().height);
    parallax_->addChild(sky, 0, {0, 0}, {w.width / 2, w.height / 2});
    addHills();
    addRows();
    return true;
}

void GLSceneNode::addHills() {
    auto* far = ScrollImage::create("scene_1_bottom3.png", 3, ScrollDirection::Horizontal);
    // At a velocity of -100 across, these hills slide 20 units a second and the nearer ones 30. A
    // vertical ratio of 0 keeps both at their height, while the trees and flowers follow vertical
    // motion in full.
    parallax_->addChild(far, 1, {0.2f, 0}, {0, 250});
    auto* near = ScrollImage::create("scene_1_bottom2.png", 3, ScrollDirection::Horizontal);
    parallax_->addChild(near, 2, {0.3f, 0}, {0, 150});
    auto* front = engine::Sprite::create("scene_1_bottom1.png");
    front->setAnchor({0, 0});
    parallax_->addChild(front, 3, {0, 0}, {});
    far->start();
    near->start();
}

void GLSceneNode::addRows() {
    ScrollImage* trees = rowStrip({0, 170}, 420, "scene_1_tree_", 1, 2, 0.3f, 0.35f, {0.5f, 0}, true);
    parallax_->addChild(trees, 4, {0.5f, 1}, {0, 300});
    ScrollImage* flowers =
        rowStrip({0, window().height}, 180, "scene_1_flower_", 2, 3, 0.5f, 1, {0.5f, 0.5f}, false);
    parallax_->addChild(flowers, 5, {0.75f, 1}, {});
    trees->start();
    flowers->start();
}

void GLSceneNode::runWithVelocity(Vec2 velocity) {
    // The old run goes first, since two endless moves on the node would otherwise compete.
    parallax_->stopActionByTag(kRunTag);
    parallax_->run(engine::repeatForever(engine::moveBy(1, velocity)), kRunTag);
}

void GLSceneNode::stopRun() {
    parallax_->stopActionByTag(kRunTag);
}
