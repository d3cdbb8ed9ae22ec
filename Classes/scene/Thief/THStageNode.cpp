/*
 * Lays out a floor and a ceiling slab around a gap and can be laid out again for reuse. The static
 * pointer to the last visited stage is shared with the stage group, which sets it, and the game
 * layer, which revives the hero there.
 */
#include "Classes/scene/Thief/THStageNode.h"

#include "engine/scene/NineSliceSprite.h"

THStageNode* THStageNode::s_lastVisitedStageNode = nullptr;

namespace {

engine::NineSliceSprite* slab() {
    engine::NineSliceSprite* piece = engine::NineSliceSprite::create("th_ground.png");
    piece->setBorder(THStageNode::kSlabBorder);
    piece->setAnchor({0.5f, 0.5f});
    return piece;
}

}  // namespace

THStageNode::~THStageNode() {
    // Keeps continueGame() from reaching a deleted stage.
    if (s_lastVisitedStageNode == this) {
        s_lastVisitedStageNode = nullptr;
    }
}

bool THStageNode::init() {
    ceiling_ = slab();
    floor_ = slab();
    addChild(ceiling_);
    addChild(floor_);
    return true;
}

void THStageNode::resetStatus(bool first, float centreY, float width) {
    // The slab height is written back unchanged below, so repeated layouts keep it.
    const float c = floor_->contentSize().height;
    centreY_ = centreY;
    width_ = width;
    visited_ = first;
    ceiling_->setVisible(!first);
    ceiling_->setContentSize({width, c});
    // With centreY = 960 the gap runs from 760 to 1160; a slab 100 high is centred at 1210 here
    // and at 710 for the floor.
    ceiling_->setPosition(0, centreY + kHalfGap + c / 2);
    floor_->setContentSize({width, c});
    floor_->setPosition(0, centreY - kHalfGap - c / 2);
    setContentSize({width, centreY - kHalfGap});
}
