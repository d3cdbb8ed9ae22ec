// The CrazyRun runner: one still frame per heading, a round body of half its physics height,
// and a rank that would let it survive a wall (nothing raises it in this game).
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class CRRoleSprite : public GLRoleSprite {
public:
    static constexpr int kRunnerTag = 1;
    static constexpr float kBaseHeight = 100;
    static constexpr float kRankHeight = 20;
    static constexpr float kMaxHeight = 250;

    static CRRoleSprite* create() { return engine::create<CRRoleSprite>(); }
    bool init();

    virtual int getRank() const { return rank_; }
    void walkWithDirection(int heading);
    void crashAndDead();
    void addRank();
    void minusRank();
    bool isMinRank() const { return rank_ == 0; }

private:
    void setRunnerHeight(float height);

    int rank_ = 0;
    float height_ = kBaseHeight;
};
