// The DoubleEater game: two heroes hop down two endless tracks at once, one in each half of
// the screen. A touch on a half sends that half's hero into its other column; eating a
// chicken scores, and a bone or a missed chicken ends the round. The tracks scroll up to
// keep the left hero in place.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class DESceneParent;
class DEUnitGameBase;

class DoubleEaterGameLayer : public GameLayerBase {
public:
    static constexpr float kTopTimeScale = 1.5f;
    static constexpr float kRampSeconds = 300;

    static DoubleEaterGameLayer* instance;

    static DoubleEaterGameLayer* create() { return engine::create<DoubleEaterGameLayer>(); }
    ~DoubleEaterGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual int getRoleReachRowIndex() const { return reachRow_; }
    virtual void setRoleReachRowIndex(int row) { reachRow_ = row; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    void showContinuePage() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void update(float dt) override;

    DESceneParent* getSceneParent() const { return sceneParent_; }
    DEUnitGameBase* getUnit(int unit) const { return unit == 1 ? unit1_ : unit2_; }

private:
    void addUnits();

    DESceneParent* sceneParent_ = nullptr;  // a child; holds both units
    DEUnitGameBase* unit1_ = nullptr;
    DEUnitGameBase* unit2_ = nullptr;
    int reachRow_ = 0;
};
