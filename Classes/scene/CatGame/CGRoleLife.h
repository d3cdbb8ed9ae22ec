// The CatGame life counter: the hero's face and the number of lives left.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class VKLabel;

class CGRoleLife : public GLNode {
public:
    static constexpr int kStartLives = 3;

    static CGRoleLife* create() { return engine::create<CGRoleLife>(); }
    using GLNode::init;
    bool init();

    void refresh();
    void addLife();
    void minusLife();
    bool hasLife() const { return lives_ > 0; }
    virtual int getLifeNumber() const { return lives_; }

private:
    void show();

    int lives_ = 0;
    VKLabel* label_ = nullptr;  // a child
};
