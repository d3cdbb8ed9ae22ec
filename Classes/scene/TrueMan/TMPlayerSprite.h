// The TrueMan hero: it hops without pause, one cell at a time, in the direction last swiped,
// and in place at the edge it faces. Each landing scores; a monster's catch ends the round at
// the end of the hop in which it happened.
#pragma once

#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"
#include "Classes/scene/SceneBase/GLPos.h"

class TMPlayerSprite : public GLJumpGridRoleSprite {
public:
    static TMPlayerSprite* create() { return engine::create<TMPlayerSprite>(); }
    using GLJumpGridRoleSprite::init;
    bool init();

    virtual GLDirection getDirection() const { return direction_; }
    virtual void setDirection(GLDirection direction) { direction_ = direction; }
    /// The cell before the present hop.
    virtual GLPos getPrePos() const { return prePos_; }
    virtual void setPrePos(GLPos pos) { prePos_ = pos; }
    /// The hop's target from its start.
    virtual GLPos getCurPos() const { return curPos_; }
    virtual void setCurPos(GLPos pos) { curPos_ = pos; }
    virtual bool getHitOnGround() const { return hitOnGround_; }
    virtual void setHitOnGround(bool hit) { hitOnGround_ = hit; }
    virtual bool getHitOnAir() const { return hitOnAir_; }
    virtual void setHitOnAir(bool hit) { hitOnAir_ = hit; }

    /// Whether a hop in the present direction stays on the grid.
    bool canIContinueJump() const;
    void letMeJumpHaHa();
    void jumpGridEnd();
    /// Caught while swapping cells with a monster: flashes at once.
    void hitOnAir();
    /// A monster lands on the hero's cell.
    void hitOnGround();

private:
    void die();

    GLDirection direction_ = GLDirection::Down;
    GLPos prePos_, curPos_;
    bool hitOnGround_ = false, hitOnAir_ = false;
};
