/*
 * Builds endless background strips and hangs them in one parallax node, which turns the view's
 * motion into a slower motion of the strips. The add methods make two interchangeable pieces, wrap
 * them in a strip, attach it with its ratio and start it. They need the parallax node that init
 * creates. Moving the view, by runSlow or from outside, is what makes the scenery pass, and update
 * passes that motion on.
 */
#include "Classes/scene/SceneBase/GLGameView.h"

#include "Classes/scene/SceneBase/GLBottomView.h"
#include "Classes/scene/SceneBase/GLGlobalView.h"
#include "Classes/view/ScrollImage.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Size;

namespace {

constexpr float kCloudRatio = 0.3f;
constexpr float kMountainRatio = 0.5f;
constexpr float kCloudBand = 0.6f;  // clouds start this far up the window
constexpr float kCloudTopMargin = 200;
constexpr float kSlowDrift = 100;  // units per second

Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool GLGameView::init() {
    parallax_ = engine::ParallaxNode::create();
    addChild(parallax_);
    scheduleUpdate();
    return true;
}

void GLGameView::update(float) {
    // The parallax node places its children when it is moved itself; when the view or an
    // ancestor moves, the rules must see the new places before the strips recycle them.
    parallax_->placeChildren();
}

void GLGameView::addCloud() {
    Size w = window();
    float bottom = kCloudBand * w.height;
    Size area{w.width, w.height - bottom - kCloudTopMargin};
    // The unit taken off makes the truncating division in GLGlobalView give two columns in spite
    // of rounding: for a width of 800, 800 / 399 is just over 2. With two clouds to a piece, each
    // gets its own cell.
    Size cell{w.width / 2 - 1, area.height};
    std::vector<engine::Node*> pieces;
    pieces.reserve(2);
    // The pieces are a window wide, so while one slides out the other fills the gap it leaves.
    for (int i = 0; i < 2; ++i) {
        pieces.push_back(GLGlobalView::create({0, bottom}, area, cell, "gl_cloud_", 2, 2, 0.8f, 1));
    }
    auto* strip = ScrollImage::create(pieces, w.width, true, ScrollDirection::Horizontal);
    parallax_->addChild(strip, 0, {kCloudRatio, 0}, {});
    strip->start();
}

void GLGameView::addVerticalCloud() {
    Size w = window();
    // One column and four rows by the same trick: at a height of 1000, 1000 / 249 truncates to 4,
    // one cell for each of the four clouds.
    Size cell{w.width - 1, w.height / 4 - 1};
    std::vector<engine::Node*> pieces;
    pieces.reserve(2);
    for (int i = 0; i < 2; ++i) {
        pieces.push_back(GLGlobalView::create({0, 0}, w, cell, "gl_cloud_", 2, 4, 0.8f, 1));
    }
    auto* strip = ScrollImage::create(pieces, w.height, true, ScrollDirection::Vertical);
    parallax_->addChild(strip, 0, {0, kCloudRatio}, {});
    strip->start();
}

void GLGameView::addMountain(float floorY) {
    Size w = window();
    std::vector<engine::Node*> pieces;
    pieces.reserve(2);
    for (int i = 0; i < 2; ++i) {
        pieces.push_back(GLBottomView::create({0, floorY - 50}, w, w.width / 2, "gl_mountain_", 2, 1, 0.6f,
                                              0.75f, int(GLBottomView::ScaleMode::Both), {0.5f, 0}));
    }
    auto* strip = ScrollImage::create(pieces, w.width, false, ScrollDirection::Horizontal);
    parallax_->addChild(strip, 0, {kMountainRatio, 0}, {});
    strip->start();
}

void GLGameView::runSlow() {
    // Moves the view and not the strips. At 100 units a second the clouds pass at 30 and the
    // mountains at 50, which gives the depth.
    run(engine::repeatForever(engine::moveBy(1, {-kSlowDrift, 0})));
}
