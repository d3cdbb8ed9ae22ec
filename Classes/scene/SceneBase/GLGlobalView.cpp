/*
 * Divides an area into a grid of cells and deals a fixed set of sprites out over them. init makes
 * the sprites and the cell centres once; resetStatus shuffles the centres and has place choose a
 * new picture, scale and offset for the sprites. Since init ends with resetStatus, the first
 * layout and later ones take the same path.
 */
#include "Classes/scene/SceneBase/GLGlobalView.h"

#include <algorithm>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kBatchCapacity = 29;

std::string pictureOf(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

/// Up to `room` either way of zero.
float nudge(float room) {
    float amount = room * glrandom::fraction();
    return lrand48() % 2 ? amount : -amount;
}

}  // namespace

bool GLGlobalView::init(Vec2 origin, Size area, Size cell, const std::string& prefix, int kinds, int count,
                        float minScale, float maxScale, SpriteFunc callback) {
    // The division drops the part of a cell that does not fit, and cell_ below is widened to take
    // up the rest: an area 800 wide with cells of 300 gets 2 columns of 400. The lower limit of
    // one keeps a cell larger than the area from leaving no cells.
    int columns = std::max(1, int(area.width / cell.width));
    int rows = std::max(1, int(area.height / cell.height));
    area_ = area;
    cell_ = {area.width / float(columns), area.height / float(rows)};
    prefix_ = prefix;
    kinds_ = std::max(1, kinds);
    count_ = count == -1 ? columns * rows : count;
    minScale_ = minScale;
    maxScale_ = maxScale;
    spriteFunc_ = std::move(callback);
    setContentSize(area);
    auto* batch = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    addChild(batch);
    for (int i = 0; i < count_; ++i) {
        // Picture 1 is only a start; place sets the real one.
        sprites_.emplace_back(engine::Sprite::create(pictureOf(prefix_, 1)));
        batch->addChild(sprites_.back());
    }
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            centres_.push_back(origin +
                               Vec2{cell_.width * (float(i) + 0.5f), cell_.height * (float(j) + 0.5f)});
        }
    }
    engine::check(centres_.size() >= sprites_.size(), "init");
    resetStatus();
    return true;
}

void GLGlobalView::resetStatus() {
    glrandom::shuffle(centres_);
    for (size_t i = 0; i < sprites_.size(); ++i) {
        // With more sprites than cells, the extra ones share cells rather than read past the end.
        place(sprites_[i], centres_[i % centres_.size()]);
    }
}

void GLGlobalView::place(engine::Sprite* sprite, Vec2 centre) {
    int kind = int(lrand48() % kinds_);
    sprite->setFrame(pictureOf(prefix_, kind + 1));
    sprite->setTag(kind + 1);
    float scale = minScale_ + (maxScale_ - minScale_) * glrandom::fraction();
    sprite->setScale(scale);
    Size size = sprite->contentSize();
    // The room is what is left between the scaled sprite and the cell's edge: a cell of 400 and a
    // picture of 100 at scale 0.8 leave 200 - 40 = 160 either way. A sprite larger than its cell
    // gives a negative room, so it sticks out, but still evenly to both sides.
    float dx = nudge(cell_.width / 2 - size.width / 2 * scale);
    float dy = nudge(cell_.height / 2 - size.height / 2 * scale);
    sprite->setPosition(centre + Vec2{dx, dy});
    if (spriteFunc_) {
        spriteFunc_(sprite);
    }
}
