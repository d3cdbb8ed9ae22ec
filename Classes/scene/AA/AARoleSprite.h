// A figure of the AA game: it hangs under its rope, drops onto the top of the disc when the
// rope is at the centre, and then stands on the disc and turns with it.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class AARoleSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kDropTime = 0.2f;
    static constexpr float kAboveRim = 60;  // from the rim to the centre of a landed figure

    static AARoleSprite* create(int id) { return engine::create<AARoleSprite>(id); }
    using GLRoleSprite::init;
    bool init(int id);

    virtual int getRoleId() const { return id_; }

    /// Falls from the rope to the top of the disc and lands on it.
    void dropToTarget();
    void runStand();
    /// A wrong landing: the round ends, once.
    void runDead(bool endRound);

private:
    void dropEnd();

    int id_ = 0;
};
