// The CrossGrids hero: it stands on a cell and rides it as its row slides, hops up to the
// nearest cell of the next row or to a neighbour in its own row, and dies past the edge of
// the screen, on a bone or on a monster.
#pragma once

#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"

class CG2GridSprite;

class CG2PlayerSprite : public GLJumpGridRoleSprite {
public:
    static constexpr float kHeight = 100;  // x the unit
    static constexpr float kHopTime = 0.25f;
    static constexpr float kHitScale = 1.35f;
    static constexpr float kGameOverDelay = 0.5f;

    static CG2PlayerSprite* create() { return engine::create<CG2PlayerSprite>(); }
    using GLJumpGridRoleSprite::init;
    bool init();

    /// Ties the hero to the cell and puts it there at once.
    void tieGridSprite(CG2GridSprite* cell);
    CG2GridSprite* getTiedGridSprite() const { return tied_; }
    /// Rides the tied cell and dies past either edge of the screen, hopping or not.
    void update(float dt) override;
    /// Hops to the cell of that direction, to where it will be when the hop ends; a hop up
    /// also moves the view up a row.
    void jumpWithDirection(GLDirection direction);
    /// The end of every hop: the prop of the cell landed on is eaten or kills.
    void jumpEnd();
    void ohnoeatBone();
    void ohnoCrash();
    void dead();

    virtual int getCurrentRowIndex() const { return rowIndex_; }
    GLDirection getLastDirection() const { return direction_; }

private:
    engine::Ref<CG2GridSprite> tied_;  // the cell stood on, or hopped to
    GLDirection direction_ = GLDirection::Up;
    int rowIndex_ = 0;
};
