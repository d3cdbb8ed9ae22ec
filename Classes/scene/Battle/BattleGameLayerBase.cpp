/*
 * Runs the round: builds the scene, passes touches to the hero, sorts out contacts and leads from
 * one turn to the next. A turn change goes from prepareForNewTurn through the hero's hops to
 * readyForNewTurn and, after the slide, to resumeTurn. preparing_ is true for that whole stretch,
 * and the hero reads it on landing. The hero, the enemies and their group reach the layer through
 * instance, which is set before they are created.
 */
#include "Classes/scene/Battle/BattleGameLayerBase.h"

#include "Classes/scene/Battle/BABulletSprite.h"
#include "Classes/scene/Battle/BAEnemyGroup.h"
#include "Classes/scene/Battle/BAEnemySprite.h"
#include "Classes/scene/Battle/BALeadSprite.h"
#include "Classes/scene/Battle/BASceneParent.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GLThorn.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

BattleGameLayerBase* BattleGameLayerBase::instance = nullptr;

namespace {

// The bombs share the atlas of the enemies.
constexpr const char* kBulletTexture = "12.pvr.ccz";

}  // namespace

BattleGameLayerBase::~BattleGameLayerBase() {
    // A newer layer may already have taken the pointer over, and then it has to stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool BattleGameLayerBase::init() {
    GameLayerBase::init(true);
    instance = this;
    preparing_ = false;
    sceneParent_ = BASceneParent::create();
    addChild(sceneParent_);
    ground_ = GLGround::create(kGroundHeight, GroundType::Grass);
    sceneParent_->addChild(ground_);
    bulletParent_ = engine::SpriteBatchNode::create(kBulletTexture);
    sceneParent_->addChild(bulletParent_);
    lead_ = BALeadSprite::create();
    sceneParent_->addChild(lead_);
    enemyGroup_ = BAEnemyGroup::create();
    sceneParent_->addChild(enemyGroup_);
    addThorns();
    addScoreNode();
    startGame();
    return true;
}

// The thorns scroll with the scene; their body stays over the top of the screen.
void BattleGameLayerBase::addThorns() {
    GLThorn* thorns = GLThorn::create(kThornHeight);
    sceneParent_->addChild(thorns);
    thorns->addPhysicBody(this, kTouchableBitmask, kThornTag);
}

void BattleGameLayerBase::startGame() {
    GameLayerBase::startGame();
    lead_->start();
    enemyGroup_->generateNewEnemys();
    enemyGroup_->startShootForEnemys();
}

bool BattleGameLayerBase::eventTouchBegan(engine::Touch&) {
    // A jump during the crossing would cut the hops short, and the landing would start five full
    // ones from there, carrying the hero too far.
    if (preparing_ || lead_->getDead()) {
        return false;
    }
    lead_->jumpUp();
    return true;
}

void BattleGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (!self || !other || lead_->getDead()) {
        return;
    }
    if (self->tag() == kHeroTag) {
        lead_->runDead();
        return;
    }
    auto* bullet = dynamic_cast<BABulletSprite*>(self);
    // Only the hero's bombs act on what they hit; an enemy bomb arriving as self is passed over.
    if (!bullet || self->tag() != BABulletSprite::kLeadTag) {
        return;
    }
    bullet->blast();
    if (other->tag() == kHazardTag) {
        if (auto* enemy = dynamic_cast<BAEnemySprite*>(other)) {
            enemy->runDead();
        }
    } else if (other->tag() == BABulletSprite::kEnemyTag) {
        if (auto* shot = dynamic_cast<BABulletSprite*>(other)) {
            shot->blast();
        }
    }
}

void BattleGameLayerBase::prepareForNewTurn() {
    // Set first, because a hero that has barely left the ground lands inside
    // prepareToJumpToNextPoint, and downToGround picks its next move by this flag.
    preparing_ = true;
    bulletParent_->removeAllChildren();
    lead_->prepareToJumpToNextPoint();
}

void BattleGameLayerBase::readyForNewTurn() {
    enemyGroup_->generateNewEnemys();
    const float field = engine::director().visibleSize().width - 2 * BALeadSprite::kScreenX;
    // On a screen 1080 wide the slide is 780 units: it brings the hero from 930 back to 150 and
    // the second turn's enemies from 1710 to 930.
    sceneParent_->run(
        engine::sequence(engine::moveBy(kSlideTime, {-field, 0}), engine::call([this] { resumeTurn(); })));
}

void BattleGameLayerBase::resumeTurn() {
    preparing_ = false;
    lead_->start();
    enemyGroup_->startShootForEnemys();
}
