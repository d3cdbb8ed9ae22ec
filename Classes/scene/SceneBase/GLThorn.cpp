/*
 * Lays scaled copies of one picture side by side in a scrolling strip against the window's top
 * edge. init stores the height that addPhysicBody later uses, so it must run first. The body hangs
 * on a node of its own and does not scroll with the strip.
 */
#include "Classes/scene/SceneBase/GLThorn.h"

#include <vector>

#include "Classes/view/ScrollImage.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {

const char* const kThornPicture = "fl_thorn_up.png";

}  // namespace

bool GLThorn::init(float height) {
    height_ = height;
    engine::Size window = engine::director().visibleSize();
    engine::Size picture = engine::Sprite::create(kThornPicture)->contentSize();
    float scale = height / picture.height;
    float w = picture.width * scale;
    // A window of 1000 with thorns 300 wide gives int(4.33) * 2 = 8 thorns.
    int count = int(window.width / w + 1) * 2;
    std::vector<engine::Node*> thorns;
    for (int i = 0; i < count; ++i) {
        auto* thorn = engine::Sprite::create(kThornPicture);
        thorn->setAnchor({0, 0});
        thorn->setScale(scale);
        thorn->setPosition(float(i) * w, 0);
        thorns.push_back(thorn);
    }
    auto* strip = ScrollImage::create(thorns, w, false, ScrollDirection::Horizontal);
    addChild(strip);
    strip->setStartPoint({0, window.height - height});
    strip->start();
    return true;
}

void GLThorn::addPhysicBody(engine::Node* parent, GLBitmask bitmask, int tag) {
    engine::Size window = engine::director().visibleSize();
    GLNode* body = GLNode::create();
    // The middle of the strip, provided that the parent's origin is the window's lower left
    // corner.
    body->setPosition(window.width / 2, window.height - height_ / 2);
    body->tiePhysicsBox(bitmask, tag, {window.width, height_});
    parent->addChild(body);
}
