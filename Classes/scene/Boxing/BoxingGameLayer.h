// The boxing game: a column of crates in the middle, the boxer beside it. A touch moves him
// to the half of the screen that was touched and punches the bottom crate out, scoring 1.
// A barrier on his side of the bottom crate ends the round, and so does an empty time bar.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class BOBoxGroup;
class BOBoxerSprite;
class BOTimeProgress;

class BoxingGameLayer : public GameLayerBase {
public:
    static constexpr float kGroundHeight = 307;
    static constexpr float kTopSpeed = 1.4f;
    static constexpr float kSpeedRamp = 300;
    static constexpr float kBarFromTop = 350;

    static BoxingGameLayer* instance;

    static BoxingGameLayer* create() { return engine::create<BoxingGameLayer>(); }
    ~BoxingGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual BOBoxerSprite* getBoxerSprite() const { return boxer_; }
    virtual BOTimeProgress* getTimeProgress() const { return timeProgress_; }
    BOBoxGroup* getBoxGroup() const { return boxGroup_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;

private:
    void addScenery();
    void initGameObjects();

    // Children of the layer.
    BOBoxGroup* boxGroup_ = nullptr;
    BOBoxerSprite* boxer_ = nullptr;
    BOTimeProgress* timeProgress_ = nullptr;
};
