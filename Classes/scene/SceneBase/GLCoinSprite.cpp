/*
 * A coin is built and equipped by generateCoinSprite, and the game calls activate when it is
 * touched. Collecting hides the coin at once but leaves the node in the scene for kRemoveDelay
 * before it removes itself.
 */
#include "Classes/scene/SceneBase/GLCoinSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLCoinEvents.h"
#include "Classes/util/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/input/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"

namespace {

constexpr float kBodyShare = 0.5f * 0.75f;  // of the picture's height, as a radius
constexpr float kCheckInterval = 1;
constexpr float kRemoveDelay = 2;

}  // namespace

GLCoinSprite* GLCoinSprite::generateCoinSprite(engine::Node* parent, engine::Vec2 position,
                                               GLCoinActionType type, bool withPhysics, bool checkPosition) {
    auto* coin = engine::create<GLCoinSprite>(std::string("gl_ui_coin.png"));
    coin->setPosition(position);
    parent->addChild(coin);
    if (type == GLCoinActionType::Spin) {
        coin->runCameraAction();
    }
    if (withPhysics) {
        // A picture 80 high gives a radius of 80 x 0.375 = 30, a little inside its edge.
        coin->tiePhysicsCircle(kTouchableBitmask, kCoinTag, coin->contentSize().height * kBodyShare, false);
    }
    if (checkPosition) {
        coin->schedule(
            "GLCoinSprite_check", [coin](float) { coin->removeWhenOffScreen(); }, kCheckInterval);
    }
    return coin;
}

void GLCoinSprite::removeWhenOffScreen() {
    if (getWorldPosition().x + getFactSize(false).width / 2 < 0) {
        removeFromParent();
    }
}

void GLCoinSprite::activate() {
    // The hidden node outlives its collection by two seconds, so a repeated contact has to be
    // turned away here or it would pay again.
    if (collected_) {
        return;
    }
    collected_ = true;
    if (physicsBody()) {
        physicsBody()->setEnabled(false);
    }
    MusicManager::getInstance()->playEffect(EffectType::Coin, false);
    UserData::getInstance()->addValue(UserDataType::Coins, 1);
    setVisible(false);
    // The total must be raised before this post, since the counter reads it from UserData when
    // notified.
    engine::NotificationCenter::instance().post(kCoinChangedEvent, this);
    run(engine::sequence(engine::delay(kRemoveDelay), engine::removeSelf()));
}

void GLCoinSprite::runFadeInOut() {
    auto enableBody = [this](bool on) {
        return engine::call([this, on] {
            if (physicsBody()) {
                physicsBody()->setEnabled(on);
            }
        });
    };
    // One cycle lasts 2 seconds. The body goes off after the fade-out has finished and comes back
    // just before the fade-in, so it is off for the 1 second in between.
    run(engine::repeatForever(engine::sequence(engine::delay(0.5f), engine::fadeOut(0.25f), enableBody(false),
                                               engine::delay(1), enableBody(true), engine::fadeIn(0.25f))));
}
