/*
 * Lays the tiles side by side by index and extends the row as the world scrolls left. init() adds
 * the first 100, and update() then tests only the tile at watch_, adding one and stepping watch_
 * on when that tile is far enough out. The new tile joins the far end.
 */
#include "Classes/scene/Relay/RGGroundGroup.h"

#include "Classes/scene/Relay/RGUnits.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;
constexpr float kBelowGround = 10;  // the tiles reach this far past the bottom edge

}  // namespace

bool RGGroundSprite::init() {
    if (!Sprite::init("re_ground.png")) {
        return false;
    }
    setAnchor({0, 0});
    if (contentSize().height > 0) {
        setScale((relay::groundTop() + kBelowGround) / contentSize().height);
    }
    return true;
}

// The place comes from the index alone: scaled to 300 wide, tile 4 stands at x 1200. The index
// must therefore be set before this runs.
void RGGroundSprite::refresh() {
    setPosition(contentSize().width * scaleX() * float(index_), 0);
    stopAllActions();
}

bool RGGroundGroup::init() {
    count_ = watch_ = 0;
    batch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    addChild(batch_);
    for (int i = 0; i < kFirstTiles; ++i) {
        addNewGroundSprite();
    }
    return true;
}

void RGGroundGroup::addNewGroundSprite() {
    RGGroundSprite* tile = RGGroundSprite::create();
    tile->setAnchor({0, 0});
    tile->setGroundIndex(count_);
    batch_->addChild(tile, 2 * count_);
    tile->refresh();
    tiles_.emplace_back(tile);
    ++count_;
}

void RGGroundGroup::update(float) {
    RGGroundSprite* watched = getGroundSprite(watch_);
    if (!watched) {
        return;
    }
    const engine::Rect box = watched->getWorldBoundBox(false);
    // On a window 1080 wide the tile's right edge must pass -1080.
    if (box.maxX() < -engine::director().visibleSize().width) {
        addNewGroundSprite();
        ++watch_;
    }
}

RGGroundSprite* RGGroundGroup::getGroundSprite(int index) const {
    if (!engine::check(index >= 0 && index < count_, "getGroundSprite")) {
        return nullptr;
    }
    return tiles_[size_t(index)].get();
}
