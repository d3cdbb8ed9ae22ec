// The CrossRoad game: the hero drives down across endless roads while a car crosses each
// lane back and forth. Holding a finger down scrolls the roads up fast and counts the score
// quickly; with no finger down they creep and the score counts slowly. A car touching the
// hero's car ends the round.
#pragma once

#include <array>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class CR2RoadGroup;
class CR2RoleSprite;

class CrossRoadGameLayer : public GameLayerBase {
public:
    enum RunMode : int { Fast = 0, Slow = 1, Stand = 2 };

    static constexpr float kFastScoreInterval = 0.02f, kSlowScoreInterval = 0.1f;
    static constexpr float kStepSoundInterval = 0.15f;
    static constexpr float kGameOverDelay = 1;
    static constexpr int kFollowerSlots = 20;
    static constexpr int kRoadGroupZ = 1;
    /// Of the score, the pause button and the card: above the cars (20).
    static constexpr float kOverlayGlobalZ = 30;

    static CrossRoadGameLayer* instance;

    static CrossRoadGameLayer* create() { return engine::create<CrossRoadGameLayer>(); }
    ~CrossRoadGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual CR2RoadGroup* getRoadGroup() const { return roadGroup_; }
    virtual CR2RoleSprite* getRoleSprite() const { return roleSprite_; }
    RunMode getRunMode() const { return runMode_; }
    int getFollowerCount() const { return followerCount_; }

    void runFast();
    void runSlow();
    void runStand();
    void startRunSteSound();
    void stopRunSteSound();

    void addBrother() {}
    void removeBrother(CR2RoleSprite* follower);
    void updateAndShowScoreRatio();

    void pauseGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    void dealWithPhysicsNode02(engine::Node* self, engine::Node* other, engine::Vec2 point) override;

private:
    void liftOverRoads();
    void crash(engine::Vec2 point);
    void showHit(engine::Vec2 point);

    CR2RoadGroup* roadGroup_ = nullptr;
    CR2RoleSprite* roleSprite_ = nullptr;
    RunMode runMode_ = Slow;
    std::array<CR2RoleSprite*, kFollowerSlots> followers_{};
    int followerCount_ = 1;
};
