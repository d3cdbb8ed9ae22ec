// The jumping game: the hero runs on the spot while the world scrolls left; each tap lifts it
// again, up to six times before it lands, to get through the sliding openings of the stick
// pairs. A pair passed in the air scores a point; touching a stick ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

namespace engine {
class ParallaxNode;
}
class GLRoleSprite;
class JFJumper;
class JFPowerNode;

class JumpingFoolGameLayer : public GameLayerBase {
public:
    static JumpingFoolGameLayer* create() { return engine::create<JumpingFoolGameLayer>(); }
    using GameLayerBase::init;
    bool init();

    /// The running jumping game.
    static JumpingFoolGameLayer* instance;

    static constexpr float kScrollSpeed = 400;  // units per second
    static constexpr float kEntryMargin = 100 + 73;

    virtual JFJumper* getJumper() const { return jumper_; }
    virtual JFPowerNode* getPowerNode() const { return powerNode_; }
    virtual bool getRunning() const { return running_; }
    virtual void setRunning(bool running) { running_ = running; }

    void initJumper();
    void runScene();
    void startGame() override;
    /// A new pair just off the right edge.
    void generateStick();
    /// True when no pair is ahead of the hero any more.
    bool shouldGenerateNextOne(GLRoleSprite* hero);
    void pauseGame() override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void continueGame() override;

    engine::Node* getStickHolder() const { return holder_; }
    engine::ParallaxNode* getWorld() const { return world_; }

private:
    engine::ParallaxNode* world_ = nullptr;  // a child of the layer
    engine::Node* holder_ = nullptr;         // a child of the world
    JFJumper* jumper_ = nullptr;             // a child of the layer
    JFPowerNode* powerNode_ = nullptr;       // a child of the layer
    bool running_ = false;
};
