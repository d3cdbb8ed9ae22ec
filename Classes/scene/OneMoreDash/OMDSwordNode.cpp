/*
 * Lays out a row of flipped sword sprites with physics boxes and moves the whole row as one node.
 * An attack is a single upward move that starts from the hidden place.
 */
#include "Classes/scene/OneMoreDash/OMDSwordNode.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr float kSwordSpacing = 100;

}  // namespace

// Blades at W i / n for i = 1 to n - 1, so none stands at an edge.
bool OMDSwordNode::init() {
    auto* batch = engine::SpriteBatchNode::create("4.pvr.ccz");
    addChild(batch);
    const float width = engine::director().visibleSize().width;
    // A width of 1080 gives a count of 10, so nine blades stand 108 apart, from 108 to 972; a
    // width under 200 gives none.
    const int count = int(width / kSwordSpacing);
    for (int i = 1; i < count; ++i) {
        GLSPrite* sword = GLSPrite::create("or_sword.png");
        sword->setFlippedY(true);
        sword->setScale(kAttackDistance / sword->contentSize().height);
        sword->tiePhysicsBox(kTouchableBitmask, kSwordTag, sword->contentSize(), false);
        sword->setPosition({width * float(i) / float(count), -kAttackDistance / 2});
        batch->addChild(sword);
    }
    return true;
}

void OMDSwordNode::refreshPosition() {
    stopAllActions();
    // The screen's origin is converted into the parent's space, which cancels whatever scrolling
    // the parent has done.
    engine::Node* holder = parent();
    setPosition(holder ? holder->convertToLocal({0, 0}) : engine::Vec2{});
}

void OMDSwordNode::startAttack() {
    // The move is relative, so without this reset a second attack would start from where the last
    // one stopped.
    refreshPosition();
    run(engine::moveBy(kAttackTime, {0, kAttackDistance}));
}

void OMDSwordNode::stopAttack() {
    stopAllActions();
}
