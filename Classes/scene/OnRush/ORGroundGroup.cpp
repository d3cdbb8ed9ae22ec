/*
 * Grows the floor one tile at a time. count_ is both the number of tiles and the next index, and
 * oldest_ moves up with each tile that leaves.
 */
#include "Classes/scene/OnRush/ORGroundGroup.h"

#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

bool ORGroundGroup::init() {
    count_ = 0;
    oldest_ = 0;
    batch_ = engine::SpriteBatchNode::create("2.pvr.ccz", 29);
    addChild(batch_);
    for (int i = 0; i < kFirstTiles; ++i) {
        addNewGroundSprite();
    }
    return true;
}

void ORGroundGroup::addNewGroundSprite() {
    ORGroundSprite* tile = ORGroundSprite::create();
    // Tile 3 gets z 6, so the odd orders between tiles stay free.
    batch_->addChild(tile, 2 * count_);
    tile->setAnchor({0, 0});
    tile->setGroundIndex(count_);
    tile->refresh();
    tiles_.emplace_back(tile);
    ++count_;
}

void ORGroundGroup::update(float) {
    engine::Rect box = tiles_[size_t(oldest_)]->getWorldBoundBox(true);
    // Adding one for each that leaves keeps the stock ahead at its starting 100.
    if (box.origin.x + box.size.width < 0) {
        addNewGroundSprite();
        ++oldest_;
    }
}

ORGroundSprite* ORGroundGroup::getGroundSprite(int index) const {
    if (!engine::check(index >= 0 && index < count_, "getGroundSprite")) {
        return nullptr;
    }
    return tiles_[size_t(index)];
}
