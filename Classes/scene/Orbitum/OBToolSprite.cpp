/*
 * Gives each kind of tool its body, its start on a ring and its effect on contact. The layer's
 * contact handler calls the virtual collisiedByLead(), and each kind reaches the hero, the score
 * or the sound through the layer instance or a singleton. Apart from the thorn, a touched tool
 * hides itself but stays in the tree.
 */
#include "Classes/scene/Orbitum/OBToolSprite.h"

#include <fmt/format.h>

#include "Classes/MusicManager.h"
#include "Classes/scene/Orbitum/OBLeadSprite.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kPointsHeight = 60;
constexpr float kPointsRise = 100;
constexpr float kPointsTime = 0.5f;

}  // namespace

int OBToolSpriteScore::s_curScore = 1;
int OBToolSpriteScore::s_preAddTypeCount = -1;

bool OBToolSprite::init(const std::string& picture) {
    if (!GLSPrite::init(picture)) {
        return false;
    }
    setScale(kScale);
    initRole(90);
    // The anchor at the bottom centre makes the tool stand on its ring rather than straddle it.
    setAnchor({0.5f, 0});
    // The hazard tag is what the layer looks for in a contact, so harmless tools carry it too; the
    // override decides what happens.
    tiePhysicsCircle(kTouchableBitmask, kHazardTag, contentSize().height / 2, false);
    return true;
}

void OBToolSprite::startWithTieCircle(OBCircleSprite* ring, float angle) {
    startRunCircle(kAnglePerSecond, angle);
    tieCircleSprite(ring);
    // Needs both the circling action and the tie made just above; it passes the ring's radius on
    // in place of the 500 the run starts with.
    adjustCircleRadius();
    setOpacity(0);
    run(engine::fadeIn(kFadeInTime));
}

void OBToolSpriteEnemy::collisiedByLead() {
    MusicManager::getInstance()->playGlobalCrash();
    OrbitumGameLayerBase::instance->getLeadSprite()->runDead();
}

// The counters are static and outlast a layer, so each new layer resets them.
void OBToolSpriteScore::resetCounters() {
    s_curScore = 1;
    s_preAddTypeCount = -1;
}

// The dot keeps its body: touched again, it scores again.
void OBToolSpriteScore::collisiedByLead() {
    setVisible(false);
    // Dots 2 and 3 taken in turn raise the counter; taking 5 next sets it back to 1, since 5 is
    // not 3 + 1. After a reset, dot 1 also gives 1, because -1 + 1 is 0.
    s_curScore = getSameTypeCount() == s_preAddTypeCount + 1 ? s_curScore + 1 : 1;
    s_preAddTypeCount = getSameTypeCount();
    OrbitumGameLayerBase::instance->getScoreNode()->addScore(kPoints, true);
    showPoints();
}

void OBToolSpriteScore::showPoints() {
    OrbitumGameLayerBase* layer = OrbitumGameLayerBase::instance;
    VKLabel* label = VKLabel::create(VKLabelType::Score, kPointsHeight);
    label->setString(fmt::format(":{}", kPoints));
    // The label belongs to the layer, as a child of the tool just hidden would not show, so the
    // tool's world position is converted to the layer's space.
    label->setPosition(layer->convertToLocal(worldPosition()));
    layer->addChild(label);
    label->run(engine::sequence(
        engine::spawn(engine::moveBy(kPointsTime, {0, kPointsRise}), engine::fadeOut(kPointsTime)),
        engine::removeSelf()));
}

bool OBToolSpriteCoin::init() {
    if (!OBToolSprite::init("gl_ui_coin.png")) {
        return false;
    }
    coin_ = GLCoinSprite::generateCoinSprite(this, {contentSize().width / 2, contentSize().height / 2},
                                             GLCoinActionType::None, false, false);
    // Only the tool's own picture shows until contact activates the coin.
    coin_->setVisible(false);
    return true;
}

void OBToolSpriteCoin::collisiedByLead() {
    setVisible(false);
    coin_->activate();
}

void OBToolSpriteClear::collisiedByLead() {
    setVisible(false);
    MusicManager::getInstance()->playEffect(EffectType::LaClear);
    OrbitumGameLayerBase::instance->getLeadSprite()->clearAllEnemy();
}
