/*
 * Slides one cell along its row in an endless loop, looks after the prop it carries and finds the
 * cells next to it. runLevelRepeat starts the loop, and on each lap wrap drops the old prop before
 * the callback runs, which may bring a new one. The direction and speed stored at the start also
 * serve getFuturePosition, with which the hero aims at a moving cell. Both the loop and the
 * neighbour search need the group of rows and do nothing without it.
 */
#include "Classes/scene/CrossGrids/CG2GridSprite.h"

#include "Classes/scene/CrossGrids/CG2GridGroup.h"
#include "Classes/scene/CrossGrids/CG2JumpingEnemyPropSpirte.h"
#include "Classes/scene/CrossGrids/CrossGridsGameLayer.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

const CG2GridGroup* CG2GridSprite::group() const {
    if (auto* rows = dynamic_cast<const CG2GridGroup*>(parent())) {
        return rows;
    }
    // A cell whose row has left the screen still knows its neighbours.
    return CrossGridsGameLayer::instance ? CrossGridsGameLayer::instance->getGridGroup() : nullptr;
}

bool CG2GridSprite::init() {
    if (!GLSPrite::init("gl_grid.png")) {
        return false;
    }
    setScale(CG2GridGroup::unit() * kPictureScale);
    return true;
}

void CG2GridSprite::runLevelRepeat(bool left, float speed, WrapCallback callback) {
    left_ = left;
    speed_ = speed;
    wrap_ = std::move(callback);
    const CG2GridGroup* cells = group();
    if (!cells) {
        return;
    }
    // Columns -1 and 8 are nine widths apart, so each cell's lap is nine widths long and the row
    // keeps its spacing. Sliding left, the cell of column 4 travels five widths to -1, is placed
    // at 8 and travels four widths home.
    const Vec2 home = cells->getGridPoint(pos_);
    const Vec2 end = cells->getGridPoint({pos_.row, left ? -1 : CG2GridGroup::kColumns});
    const Vec2 start = cells->getGridPoint({pos_.row, left ? CG2GridGroup::kColumns - 1 : 0});
    run(engine::repeatForever(engine::sequence(engine::moveTo((end - home).length() / speed, end),
                                               engine::place(start), engine::call([this] { wrap(); }),
                                               engine::moveTo((home - start).length() / speed, home))));
}

void CG2GridSprite::wrap() {
    // This has to come before the callback, since addPropWithType overwrites prop_ without
    // removing the child it held.
    removePropSprite();
    if (wrap_) {
        wrap_(this, left_);
    }
}

void CG2GridSprite::addPropWithType(CG2PropType type) {
    auto* monster = type == CG2PropType::JumpingMonster ? CG2JumpingEnemyPropSpirte::create() : nullptr;
    CG2PropSprite* prop = monster ? monster : CG2PropSprite::create(type);
    addChild(prop);
    prop->setPosition({contentSize().width / 2, contentSize().height / 2});
    prop_ = prop;
    // The monster leaves at once; it is this cell's prop first, so that the cell lets it go.
    if (monster) {
        monster->startJump(left_);
    }
}

void CG2GridSprite::removePropSprite() {
    if (prop_) {
        prop_->removeFromParent();
        prop_.reset();
    }
}

Vec2 CG2GridSprite::getFuturePosition(float t) const {
    if (pos_.row == 0) {
        return position();
    }
    // A cell sliding left at 200 units per second is 50 units further left after 0.25 seconds.
    return position() + Vec2{t * speed_ * (left_ ? -1.0f : 1.0f), 0};
}

CG2GridSprite* CG2GridSprite::getNearGridSprite(GLDirection direction) const {
    const CG2GridGroup* rows = group();
    if (!rows) {
        return nullptr;
    }
    const int columns = CG2GridGroup::kColumns;
    switch (direction) {
        case GLDirection::Left:
            // Adding 8 instead of taking 1 keeps the remainder from going negative: column 0 gives
            // 8.
            return rows->getGridSprite({pos_.row, (pos_.column + columns - 1) % columns});
        case GLDirection::Right:
            return rows->getGridSprite({pos_.row, (pos_.column + 1) % columns});
        default:
            return rows->getNearestGirdSprite(position(), pos_.row + 1);
    }
}
