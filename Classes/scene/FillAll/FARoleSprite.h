// A figure that hops from tile to tile of the FillAll grid: the hero or a monster. A hop takes
// 0.2 s and goes only to a cell that holds a tile; the figure's cell changes to the target as
// soon as the hop starts. While hopping, the hero can be caught only in the first and the
// last fifth of the hop, which the collision-window flag tells.
#pragma once

#include "Classes/scene/SceneBase/GLPos.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class FACubeGroup;

enum class FADirection : int { Left = 0, Up = 1, Right = 2, Down = 3 };

class FARoleSprite : public GLRoleSprite {
public:
    static constexpr float kJumpTime = 0.2f;

    /// Sets the poses (up, down shown first, right) and the bounce on tiles.
    bool initFrames(engine::SpriteFrame* up, engine::SpriteFrame* down, engine::SpriteFrame* right,
                    bool deep);

    virtual void jumpStart();
    virtual void jumpEnd(GLPos target);
    virtual bool canBeJumpTarget(GLPos pos);
    virtual GLPos getPrePos() const { return prePos_; }
    virtual GLPos getPos() const { return pos_; }
    virtual bool getJumping() const { return jumping_; }
    virtual bool getCanCheckCollisionWhenJump() const { return canCheckCollisionWhenJump_; }

    /// Each answers whether the hop started.
    bool jumpUp();
    bool jumpDown();
    bool jumpLeft();
    bool jumpRight();
    /// The hop of a direction, then the collision windows of the hop.
    void jump(FADirection direction);
    /// Puts the figure on a cell, standing still.
    void setPos(GLPos pos);

protected:
    FACubeGroup* cubeGroup() const;
    /// The resting point of a cell in the figure's parent's space.
    engine::Vec2 cellPoint(GLPos pos) const;
    void runJumpAction(engine::FiniteTimeAction* action, GLPos target);
    virtual void showPose(engine::SpriteFrame* frame, bool mirrored);

    engine::SpriteFrame* upFrame_ = nullptr;
    engine::SpriteFrame* downFrame_ = nullptr;
    engine::SpriteFrame* rightFrame_ = nullptr;

private:
    bool sideJump(int columnStep);
    void setWindow(bool open) { canCheckCollisionWhenJump_ = open; }

    GLPos prePos_, pos_;
    bool jumping_ = false;
    bool canCheckCollisionWhenJump_ = false;
    bool deepBounce_ = false;
};
