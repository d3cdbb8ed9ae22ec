/*
 * Keeps a strip endless by moving its pieces in the strip's own coordinates while testing them in
 * world coordinates. The factories for pictures end in one init, the one for given nodes in
 * another. setStartPoint() records the world position, start() begins the updates, and each update
 * compares the position with the last one to learn the direction before it wraps pieces.
 */
#include "Classes/view/ScrollImage.h"

#include "Classes/scene/SceneBase/ScrollPieceNode.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {

bool horizontal(ScrollDirection direction) {
    return direction == ScrollDirection::Horizontal;
}

engine::Vec2 offsetAlong(ScrollDirection direction, float distance) {
    return horizontal(direction) ? engine::Vec2{distance, 0} : engine::Vec2{0, distance};
}

}  // namespace

ScrollImage* ScrollImage::create(const std::string& image, int count, ScrollDirection direction) {
    engine::Size size = engine::Sprite::create(image)->contentSize();
    float length = horizontal(direction) ? size.width : size.height;
    // Spacing and length both equal the picture's side, so the pieces adjoin at scale 1.
    return create(image, count, length, length, direction);
}

ScrollImage* ScrollImage::create(const std::string& image, int count, float spacing,
                                 ScrollDirection direction) {
    return create(image, count, spacing, spacing, direction);
}

ScrollImage* ScrollImage::create(const std::string& image, int count, float spacing, float length,
                                 ScrollDirection direction) {
    auto* strip = new ScrollImage();
    strip->autorelease();
    return strip->init(image, count, spacing, length, direction) ? strip : nullptr;
}

ScrollImage* ScrollImage::create(const std::vector<engine::Node*>& nodes, float spacing, bool refresh,
                                 ScrollDirection direction) {
    auto* strip = new ScrollImage();
    strip->autorelease();
    return strip->init(nodes, spacing, refresh, direction) ? strip : nullptr;
}

bool ScrollImage::init(const std::string& image, int count, float spacing, float length,
                       ScrollDirection direction) {
    spacing_ = spacing;
    length_ = length;
    direction_ = direction;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* piece = engine::Sprite::create(image);
        // update() takes a piece's position for its near edge, hence the corner anchor. Nodes
        // given to the other init keep the anchor they came with.
        piece->setAnchor({0, 0});
        engine::Size size = piece->contentSize();
        float side = horizontal(direction) ? size.width : size.height;
        // The scale acts on both axes: a side of 200 with a length of 300 gives 1.5. A side of
        // zero keeps scale 1.
        piece->setScale(side > 0 ? length / side : 1);
        piece->setPosition(offsetAlong(direction, float(i) * spacing));
        addChild(piece);
    }
    return true;
}

bool ScrollImage::init(const std::vector<engine::Node*>& nodes, float spacing, bool refresh,
                       ScrollDirection direction) {
    spacing_ = spacing;
    length_ = spacing;
    refresh_ = refresh;
    direction_ = direction;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setPosition(offsetAlong(direction, float(i) * spacing));
        addChild(nodes[i]);
    }
    return true;
}

void ScrollImage::setStartPoint(engine::Vec2 point) {
    setPosition(point);
    // The world position depends on the parents, so if they are moved after this call, the first
    // update counts that as movement.
    lastWorld_ = getWorldPosition();
}

void ScrollImage::start() {
    scheduleUpdate();
}

void ScrollImage::stop() {
    unscheduleUpdate();
}

float ScrollImage::along(engine::Vec2 point) const {
    return horizontal(direction_) ? point.x : point.y;
}

void ScrollImage::update(float /*dt*/) {
    engine::Vec2 world = getWorldPosition();
    // A strip at rest counts as moving backwards, so pieces beyond the near edge are wrapped even
    // then.
    bool backwards = along(world) <= along(lastWorld_);
    engine::Size window = engine::director().visibleSize();
    float screenEnd = horizontal(direction_) ? window.width : window.height;
    // One round is the whole row, and each child counts as a piece. With three pieces 400 apart it
    // is 1200: the piece at -400 goes to 800, right behind the one at 400. The screen stays
    // covered if all pieces but one span it, as three do for a screen of 800.
    float round = float(children().size()) * spacing_;
    std::vector<engine::Node*> pieces = children();  // a refresh may change the children
    for (engine::Node* piece : pieces) {
        float at = along(convertToWorld(piece->position()));
        if (backwards && at + spacing_ <= 0) {
            wrap(piece, round);
        } else if (!backwards && at >= screenEnd) {
            wrap(piece, -round);
        }
    }
    lastWorld_ = world;
}

void ScrollImage::wrap(engine::Node* piece, float by) {
    // The move comes first, so resetStatus() finds the piece at its new place.
    piece->setPosition(piece->position() + offsetAlong(direction_, by));
    if (auto* scenery = dynamic_cast<ScrollPieceNode*>(piece); scenery && refresh_) {
        scenery->resetStatus();
    }
}
