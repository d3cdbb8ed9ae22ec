/*
 * Builds the grid, hero and monsters and publishes itself as instance, through which the hero and
 * the monsters find the grid, the score and each other. The guide layer's callback starts the
 * round with the hero's first hop and the first wave. After that the hero's landings drive the
 * game, and a swipe only changes the direction kept for the next hop.
 */
#include "Classes/scene/TrueMan/TrueManGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/TrueMan/TMEnemyGroup.h"
#include "Classes/scene/TrueMan/TMGridGroup.h"
#include "Classes/scene/TrueMan/TMGridSprite.h"
#include "Classes/scene/TrueMan/TMPlayerSprite.h"

TrueManGameLayer* TrueManGameLayer::instance = nullptr;

namespace {

constexpr GLPos kCentre{TMGridGroup::kCentre, TMGridGroup::kCentre};
constexpr int kGridZ = 0, kHeroZ = 1, kEnemyZ = 2;

}  // namespace

bool TrueManGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addScoreNode();
    grid_ = TMGridGroup::create();
    addChild(grid_, kGridZ);
    addPlayer();
    grid_->getGridSprite(kCentre)->addShadow();
    enemies_ = TMEnemyGroup::create();
    addChild(enemies_, kEnemyZ);
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void TrueManGameLayer::addPlayer() {
    hero_ = TMPlayerSprite::create();
    addChild(hero_, kHeroZ);
}

void TrueManGameLayer::startGame() {
    GameLayerBase::startGame();
    hero_->letMeJumpHaHa();
    enemies_->generateEnemySprites();
    grid_->getGridSprite(kCentre)->removeShadow();
}

void TrueManGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
}

void TrueManGameLayer::continueGame() {
    GameLayerBase::continueGame();
    // A new hero stands at the centre, alive and with clear hit flags. It has to replace hero_
    // before the new wave starts, since the monsters look it up through getPlayerSprite.
    hero_->removeFromParent();
    addPlayer();
    hero_->letMeJumpHaHa();
    enemies_->continueForPlayerRelive();
    grid_->getGridSprite(kCentre)->removeShadow();  // already gone since the start
}

void TrueManGameLayer::slideDirection(GLDirection direction) {
    // After the catch has been settled, swipes neither sound nor turn the hero.
    if (hero_->getGlRoleDead()) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    hero_->setDirection(direction);
}
