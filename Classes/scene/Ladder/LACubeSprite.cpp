/*
 * Keeps a cube's status and picture in step and times what a landing does to it. Placement draws a
 * variant number that later changes through showTexture reuse, so the normal, appearing and guided
 * looks share one variant. A landing is announced ahead through willBeVisited, whose action
 * sequence takes the prop, leaves the footprint and then bounces the cube. The prop is a child
 * node reached through a plain pointer, so detaching it and clearing the pointer belong together.
 */
#include "Classes/scene/Ladder/LACubeSprite.h"

#include <cstdlib>
#include <string>

#include "Classes/scene/Ladder/LAPropController.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LAPropNodeFactory.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kBounceTime = 0.0625f;
constexpr float kSpringLift = 100;
constexpr float kSquash = 0.8f;
constexpr float kTakeAhead = 0.05f;  // the prop is taken this long before the landing
constexpr float kFootLife = 0.625f;
constexpr float kFootScale = 0.65f;
constexpr float kPropScale = 0.85f;
constexpr float kPropGlobalZ = 100;
constexpr float kTopAbove = 55;  // the top face's point above the picture's middle
constexpr float kFadeTime = 0.5f;
constexpr float kLeftScreenBelow = -300;

}  // namespace

bool LACubeSprite::init() {
    if (!GLSPrite::init("la_square_off01.png")) {
        return false;
    }
    setScale(getCubeWidth() / contentSize().width);
    setAnchor({0.5f, 0});
    return true;
}

int LACubeSprite::drawTextureVariant() const {
    return int(lrand48() % 3) + 1;
}

LAPropController* LACubeSprite::propController() const {
    return LAPropController::getInstance();
}

// The prefix ends in a zero, so "la_square_off0" with variant 2 gives la_square_off02.png. The
// scale is worked out again because the new picture may have another width.
void LACubeSprite::showTexture(const char* prefix) {
    setFrame(std::string(prefix) + std::to_string(variant_) + ".png");
    setScale(getCubeWidth() / contentSize().width);
}

Vec2 LACubeSprite::topPoint() const {
    return {contentSize().width * 0.5f, contentSize().height * 0.5f + kTopAbove};
}

void LACubeSprite::adjustCubeData(Vec2 position, bool firstRow) {
    variant_ = drawTextureVariant();
    if (firstRow) {
        setFrame("la_square_first.png");
        setScale(getCubeWidth() / contentSize().width);
        // The first-row picture may differ in height, so it is hung by its top edge: the bottom
        // anchor goes one scaled height below the top face.
        setPosition(position.x, position.y + getHalfDepth() - contentSize().height * scaleY());
    } else {
        setPosition(position.x, position.y - getHalfDepth());
    }
}

void LACubeSprite::setCubeStatus(LACubeStatus status) {
    status_ = status;
    if (status == LACubeStatus::Normal) {
        showTexture("la_square_off0");
        // A fade still running would go on changing the opacity after it is set to 255 below.
        stopActionByTag(kFadeTag);
        setVisible(true);
        setOpacity(255);
    } else if (status == LACubeStatus::Empty) {
        setVisible(false);
    }
}

void LACubeSprite::turnAppear() {
    // The status has to come first, because it draws the plain picture that the next line
    // replaces.
    setCubeStatus(LACubeStatus::Normal);
    showTexture("la_square_clear0");
}

// Changes the picture only; the status stays, and the next setCubeStatus(Normal) brings the plain
// look back.
void LACubeSprite::turnGuided() {
    showTexture("la_square_crash0");
}

void LACubeSprite::turnVisited() {
    showTexture("la_square_off0");
    // A TwoStep prop is still here at the bounce because the table does not remove it when taken.
    // The cube then springs up 100 units and back down, ending where it started, instead of being
    // squashed.
    if (prop_ && prop_->getPropType() == LAPropType::TwoStep) {
        run(sequence(VKMoveVarBy::create(kBounceTime, {0, kSpringLift}, VarType::Decelerate),
                     VKMoveVarBy::create(kBounceTime, {0, -kSpringLift}, VarType::Accelerate)));
        return;
    }
    float s = scale();
    run(sequence(scaleTo(kBounceTime, s, kSquash * s), scaleTo(kBounceTime, s, s)));
}

// With a delayTime of 0.3 the prop is taken and the footprint shown at 0.25 s, and the bounce
// starts at 0.3 s. Followers leave a footprint and bounce the cube but take no prop.
void LACubeSprite::willBeVisited(bool byLeader, float delayTime, bool footUnflipped) {
    run(sequence(delay(delayTime - kTakeAhead), call([this, byLeader, footUnflipped] {
                     if (byLeader) {
                         checkAndEatPropSprite();
                     }
                     showFoot(footUnflipped);
                 }),
                 delay(kTakeAhead), call([this] { turnVisited(); })));
}

void LACubeSprite::showFoot(bool unflipped) {
    Sprite* foot = Sprite::create("gl_foot.png");
    foot->setPosition(topPoint());
    foot->setFlippedX(!unflipped);
    foot->setScale(kFootScale);
    addChild(foot);
    foot->run(sequence(delay(kFootLife), removeSelf()));
}

// The opacity starts at 0 and rises to alpha, so the cube fades in. The tag lets setCubeStatus
// stop the fade.
void LACubeSprite::runFadeOut(uint8_t alpha) {
    setOpacity(0);
    run(fadeTo(kFadeTime, alpha), kFadeTag);
}

bool LACubeSprite::isLeavingScreen() const {
    // The anchor is at the bottom, so position plus height is the top edge; the cube counts as
    // gone once that edge is more than 300 units below world height 0.
    return worldPosition().y + getFactSize(true).height < kLeftScreenBelow;
}

void LACubeSprite::removePropSprite() {
    if (prop_) {
        prop_->removeFromParent();
        prop_ = nullptr;
    }
}

// Holes carry no prop. A stick bypasses the controller's roll, while other kinds come from
// generateProp. The former prop must have been removed before, since prop_ is simply overwritten.
void LACubeSprite::resetPropSprite(int row, int column, bool onPath, bool stick) {
    if (status_ != LACubeStatus::Normal) {
        return;
    }
    LAPropController* props = propController();
    LAPropType type = stick ? LAPropType::Stick : props->generateProp(row, column, onPath);
    if (type == LAPropType::None) {
        return;
    }
    LAPropNode* node = LAPropNodeFactory::getInstance()->createPropNode(type);
    if (!node) {
        return;
    }
    prop_ = node;
    node->setPosition(topPoint());
    addChild(node);
    // The row must be set before appearEffect, which computes the rows of the effect from it.
    node->setAppearRow(row);
    node->appearEffect();
    node->setScale(kPropScale);
    node->setGlobalZ(kPropGlobalZ);
    // Reported only once the prop stands on the cube, so a roll that gave no node does not count
    // for the spacing.
    props->refreshLastPropData({row, column, type});
}

void LACubeSprite::checkAndEatPropSprite() {
    if (!prop_) {
        return;
    }
    // The reference keeps the prop alive through activate, which may detach it. The comparison
    // afterwards makes sure that the cube still carries the same prop before removing it.
    Ref<LAPropNode> prop(prop_);
    prop->activate();
    if (prop_ == prop.get() && propController()->getPropInfo(prop->getPropType()).removedWhenTaken) {
        removePropSprite();
    }
}
