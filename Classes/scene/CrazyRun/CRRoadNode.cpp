/*
 * Assembles a piece from its data, with both walls in the coordinates of the chain, so that
 * neighbouring pieces meet without any offset.
 */
#include "Classes/scene/CrazyRun/CRRoadNode.h"

#include "Classes/scene/CrazyRun/CRRoadLine.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/scene/DrawNode.h"

bool CRRoadNode::init(const CRRoadPoint& point) {
    // Kept because the layer reads the direction back when a wall is hit.
    point_ = point;
    drawNode_ = engine::DrawNode::create();
    addChild(drawNode_);
    wallA_ = CRRoadLine::create(point.wallAStart, point.wallAEnd, point.direction);
    addChild(wallA_);
    wallB_ = CRRoadLine::create(point.wallBStart, point.wallBEnd, point.direction);
    addChild(wallB_);
    itemHolder_ = engine::Node::create();
    addChild(itemHolder_);
    for (engine::Vec2 place : point.itemPoints) {
        GLSPrite* item = GLSPrite::create("de_chicken.png");
        item->setPosition(place);
        item->setScale(0.75f);
        item->tiePhysicsBox(kTouchableBitmask, kItemTag, item->contentSize(), false);
        itemHolder_->addChild(item);
    }
    return true;
}

// One near wall is enough, as the walls of a piece differ in length and one can leave before the
// other.
bool CRRoadNode::isInScreen() const {
    return wallA_->isInScreen() || wallB_->isInScreen();
}
