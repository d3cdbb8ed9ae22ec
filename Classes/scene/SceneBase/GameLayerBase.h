// The base of every mini-game's layer: one life cycle for all games. It registers itself
// as the running game layer, adds the background, the speed controller and the pause
// button, offers the score display and the instruction card, routes touches, contacts and
// accelerometer readings to hooks, and ends the round by storing the score and asking for
// the game-over screen.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class ClippingNode;
}
class GameSpeedController;
class ScoreNode;
class GLScrollNode;
class GuideLayer;

class GameLayerBase : public BaseLayer {
public:
    /// The running game layer: set by init, replaced by the next game layer's init, and null
    /// once that layer is freed.
    static GameLayerBase* instance;
    ~GameLayerBase() override;

    /// Action tag of the pending end of the round.
    static constexpr int kGameOverTag = 10;

    // The hooks, in the order in which games override them.
    /// Makes this the running game layer, adds the common background when asked, the speed
    /// controller and the pause button, and clears the round's state.
    virtual bool init(bool addBackground);
    virtual void startGame();
    virtual void stopGame();
    virtual void pauseGame();
    virtual void continueGame();
    virtual void showContinuePage();
    /// Ends the round `delay` seconds from now; a later call replaces a pending one.
    virtual void gameOver(float delay);
    /// Stores the score and asks for the game-over screen.
    virtual void gotoGameoverLayer();
    /// True claims the touch, so its moves and end follow.
    virtual bool eventTouchBegan(engine::Touch& touch);
    virtual void eventTouchMoved(engine::Touch& touch);
    virtual void eventTouchEnded(engine::Touch& touch);
    /// Hands the contact to dealWithPhysicsNode02 from each side in turn.
    virtual bool eventContackBegin(const engine::PhysicsContact& contact);
    virtual void eventContactSeparate(const engine::PhysicsContact& contact);
    virtual void dealWithPhysicsNode(engine::Node* self, engine::Node* other);
    virtual void dealWithPhysicsNode02(engine::Node* self, engine::Node* other, engine::Vec2 point);
    virtual void eventAccelerate(const engine::Acceleration& acceleration);
    virtual bool getGameStart() const { return gameStart; }
    virtual bool getGameStop() const { return gameStop; }
    virtual bool getGamePause() const { return gamePause; }
    virtual GameSpeedController* getGameSpeedController() const { return speedController_; }
    virtual ScoreNode* getScoreNode() const { return scoreNode_; }
    virtual GLScrollNode* getBaseScrollParent() const { return scrollParent_; }

    /// Adds the touch listener, the contact listener of a game with physics and the
    /// accelerometer setting.
    void onEnter() override;
    void onExit() override;

    void addGameBackground();
    void addPauseButton();
    void addScoreNode();
    /// Shows the instruction card, whose first touch runs `start`; on a replay from the
    /// game-over screen runs `start` at once instead and answers false.
    bool addGuideLayer(std::function<void()> start, bool swallow);
    void addScrollParent();
    /// The caller adds what is to be clipped to the new clipping node.
    engine::ClippingNode* addClipAreaWithRect(engine::Rect rect, bool invert, engine::Node* parent);
    /// Shows only the band between `height` above the bottom and `height` below the top.
    engine::ClippingNode* addClipArea(float height, engine::Node* parent);
    /// Shows everything but the bottom strip of that height.
    engine::ClippingNode* addClipAreaWithBottomHeight(float height, engine::Node* parent);
    void shakeScreen(float angle);

    int getGameOverCount() const { return gameOverCount_; }
    GuideLayer* getGuideLayer() const { return guideLayer_; }
    engine::Sprite* getGameBackground() const { return background_; }
    engine::ClippingNode* getClipNode() const { return clipNode_; }

protected:
    bool gameStart = false, gameStop = false, gamePause = false;

private:
    void addTouchListener();
    void addContactListener();
    void applyAccelerometer();
    void removeContactListener();

    // Children of the layer (or of the given parent), so the tree keeps them.
    GameSpeedController* speedController_ = nullptr;
    ScoreNode* scoreNode_ = nullptr;
    GLScrollNode* scrollParent_ = nullptr;
    engine::Sprite* background_ = nullptr;
    int gameOverCount_ = 0;
    GuideLayer* guideLayer_ = nullptr;
    engine::ClippingNode* clipNode_ = nullptr;
    engine::PhysicsWorld* contactWorld_ = nullptr;
    int contactListener_ = -1;
};
