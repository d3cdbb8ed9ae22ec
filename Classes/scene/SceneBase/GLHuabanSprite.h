// A skateboard with two wheels that roll, and a hero riding one.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

/// A wheel 20 units high.
class GLWheelSprite : public GLSPrite {
public:
    static GLWheelSprite* create() { return engine::create<GLWheelSprite>(); }
    bool init();
};

class GLHuabanSprite : public GLSPrite {
public:
    static constexpr int kRollTag = 2;

    static GLHuabanSprite* create() { return engine::create<GLHuabanSprite>(); }
    bool init();

    /// Turns the wheels for `duration`, clockwise when `forward`: evenly two turns a second
    /// for VarType 0, else as far as a fall of 720 in one second would go, at that VarType.
    void roll(float duration, bool forward, int type);
    void stopRoll();
    /// Leaves its parent for the grandparent without moving on screen, and jumps to
    /// `target` (in the grandparent's space) over `height` in `duration`.
    void overTurn(float duration, engine::Vec2 target, float height);
    GLWheelSprite* getWheel(int i) const { return wheels_[i]; }

private:
    GLWheelSprite* wheels_[2] = {};  // children
};

class GLRoleWheelSprite : public GLRoleSprite {
public:
    static GLRoleWheelSprite* create() { return engine::create<GLRoleWheelSprite>(); }
    /// The standing hero, 80 high, its feet on a skateboard below it.
    bool init();
    GLHuabanSprite* getBoard() const { return board_; }

private:
    GLHuabanSprite* board_ = nullptr;  // a child
};
