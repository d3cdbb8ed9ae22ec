// The scrolling parent of both DoubleEater tracks: it rises as fast as the heroes hop down
// and trims its speed every frame to keep the watched hero near a line 600 below the top.
#pragma once

#include "Classes/scene/SceneBase/GLScrollNode.h"

class DEPlayerSprite;

class DESceneParent : public GLScrollNode {
public:
    static constexpr float kScrollSpeed = 500;  // units per second: a row every 0.4 s
    static constexpr float kStandBelowTop = 600;
    static constexpr float kTolerance = 30;
    static constexpr float kTrim = 0.05f;  // per unit of time scale

    static DESceneParent* create() { return engine::create<DESceneParent>(); }

    using GLScrollNode::startScroll;
    void startScroll();
    void adjustScrollSpeed() override;
    /// Moves at once so that the watched hero stands on the line.
    void adjustToStandPoint();

    virtual DEPlayerSprite* getPlayerSprite() const { return player_; }
    virtual void setPlayerSprite(DEPlayerSprite* player) { player_ = player; }

private:
    float standLine() const;
    float playerWorldY() const;

    DEPlayerSprite* player_ = nullptr;  // a child of unit 1
};
