// The listeners and the helpers that add the parts of a game's frame.
#include <cmath>

#include "Classes/GameInfoManager.h"
#include "Classes/GamePhysics.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/GLScrollNode.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/view/ButtonGenerator.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

namespace {

// The three z values set the stacking within the layer: the instruction card at 100, the score at
// 1000, and the pause button above both.
constexpr int kPauseMenuZ = 100000;
constexpr float kPauseButtonScale = 0.75f;
constexpr float kPauseButtonMargin = 30;  // from the window's right and top edges
constexpr int kScoreZ = 1000;
constexpr float kScoreDigitHeight = 90;
constexpr float kScoreLeft = 30, kScoreTop = 75;
constexpr int kGuideZ = 100;
constexpr float kShakeDistance = 20, kShakeTime = 0.05f;
constexpr int kShakes = 5;

engine::Size window() {
    return engine::director().visibleSize();
}

GameType currentGame() {
    return GlobalData::getInstance()->getGameType();
}

// A game without a row in gameInfos counts as one that does not use the accelerometer.
bool usesAccelerometer(GameType type) {
    const auto& rows = GameInfoManager::getInstance()->gameInfos;
    auto row = rows.find(type);
    return row != rows.end() && row->second.useAccelerometer;
}

}  // namespace

void GameLayerBase::onEnter() {
    if (isRunning()) {
        return;  // entering twice adds no second listener
    }
    BaseLayer::onEnter();
    addTouchListener();
    // For a game without physics contactWorld_ stays null, which turns the removal in onExit into
    // a no-op.
    if (gamePhysicsType(currentGame()) != PhysicsType::None) {
        addContactListener();
    }
    applyAccelerometer();
}

void GameLayerBase::onExit() {
    removeContactListener();
    BaseLayer::onExit();
}

void GameLayerBase::addTouchListener() {
    auto listener = engine::director().events().addTouchListener(this, false);
    listener->onBegan = [this](engine::Touch& touch) { return eventTouchBegan(touch); };
    listener->onMoved = [this](engine::Touch& touch) { eventTouchMoved(touch); };
    listener->onEnded = [this](engine::Touch& touch) { eventTouchEnded(touch); };
    // A cancelled touch takes the same path as a lifted one, so the hooks have no separate case
    // for it.
    listener->onCancelled = [this](engine::Touch& touch) { eventTouchEnded(touch); };
}

void GameLayerBase::addContactListener() {
    engine::Scene* root = scene();
    // The layer may have no scene, or a scene without a physics world; then no contacts are
    // reported.
    if (!root || !root->physicsWorld()) {
        return;
    }
    // Drops an earlier registration first, because contactListener_ has room for one id and
    // overwriting it would leave the old listener beyond reach.
    removeContactListener();
    // The world is remembered along with the id, so that the removal goes to the world that issued
    // it, whatever scene() answers by then.
    contactWorld_ = root->physicsWorld();
    contactListener_ = contactWorld_->addContactListener(
        [this](const engine::PhysicsContact& contact) { return eventContackBegin(contact); });
}

void GameLayerBase::removeContactListener() {
    if (contactWorld_) {
        contactWorld_->removeContactListener(contactListener_);
    }
    contactWorld_ = nullptr;
    contactListener_ = -1;
}

void GameLayerBase::applyAccelerometer() {
    if (usesAccelerometer(currentGame())) {
        engine::director().events().addAccelerationListener(
            this, [this](const engine::Acceleration& reading) { eventAccelerate(reading); });
    }
}

void GameLayerBase::addGameBackground() {
    background_ = addBackground("background.jpg");
}

void GameLayerBase::addPauseButton() {
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kPauseMenuZ);
    auto* button = ButtonGenerator::getInstance()->getPauseButton();
    button->initScale(kPauseButtonScale);
    engine::Size size = button->contentSize();
    // contentSize is taken as unscaled, so half the drawn size is 0.375 of it. A button 80 wide is
    // drawn 60 wide; its centre goes 30 + 30 = 60 from the right edge, which leaves the margin of
    // 30.
    float half = 0.5f * kPauseButtonScale;
    button->setPosition(window().width - kPauseButtonMargin - half * size.width,
                        window().height - kPauseButtonMargin - half * size.height);
    menu->addChild(button);
}

void GameLayerBase::addScoreNode() {
    scoreNode_ = ScoreNode::create(kScoreDigitHeight);
    addChild(scoreNode_, kScoreZ);
    scoreNode_->setPosition(kScoreLeft, window().height - kScoreTop);
}

bool GameLayerBase::addGuideLayer(std::function<void()> start, bool swallow) {
    bool replay = SceneManager::getInstance()->getPreSceneType() == SceneType::GameOver;
    // The Ninja game explains itself on every play.
    if (currentGame() == GameType::Ninja || !replay) {
        // `start` is moved only on this path, so the replay path below still holds it intact.
        guideLayer_ = GuideLayer::create(std::move(start), swallow);
        addChild(guideLayer_, kGuideZ);
        return true;
    }
    // An empty function is allowed; calling it unchecked would throw std::bad_function_call.
    if (start) {
        start();
    }
    return false;
}

void GameLayerBase::addScrollParent() {
    scrollParent_ = GLScrollNode::create();
    addChild(scrollParent_);
}

engine::ClippingNode* GameLayerBase::addClipAreaWithRect(engine::Rect r, bool invert, engine::Node* parent) {
    auto* stencil = engine::DrawNode::create();
    // The polygon serves only as a stencil: its shape matters, and its colour is not meant to be
    // seen.
    engine::Color4F clear{0, 0, 0, 0};
    stencil->drawPolygon(
        {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}}, clear, 2,
        clear);
    // clipNode_ remembers the latest clipping node only; an earlier one stays with its parent, and
    // its caller has the returned pointer.
    clipNode_ = engine::ClippingNode::create(stencil);
    clipNode_->setPosition(0, 0);
    clipNode_->setInverted(invert);
    (parent ? parent : this)->addChild(clipNode_);
    return clipNode_;
}

engine::ClippingNode* GameLayerBase::addClipArea(float height, engine::Node* parent) {
    engine::Size w = window();
    // In a window 800 high, a height of 100 gives a rectangle from y = 100 that is 600 high, so
    // the band from 100 to 700 shows.
    return addClipAreaWithRect({0, height, w.width, w.height - 2 * height}, false, parent);
}

engine::ClippingNode* GameLayerBase::addClipAreaWithBottomHeight(float height, engine::Node* parent) {
    // The rectangle is the strip to hide, hence the inverted stencil.
    return addClipAreaWithRect({0, 0, window().width, height}, true, parent);
}

void GameLayerBase::shakeScreen(float angle) {
    // The angle is in radians; 0 shakes along the x axis, starting to the right.
    engine::Vec2 off{std::cos(angle) * kShakeDistance, std::sin(angle) * kShakeDistance};
    // Each shake goes out and back by the same offset, so the layer ends where it began. Five
    // shakes of 2 * 0.05 seconds take half a second.
    auto* shake = engine::sequence(engine::moveBy(kShakeTime, off), engine::moveBy(kShakeTime, off * -1));
    run(engine::repeat(shake, kShakes));
}
