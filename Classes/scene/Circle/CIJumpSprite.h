// The Circle game's hero: it stands facing right, squats while the jump charges and leaps
// along a parabola whose width and height grow with the charge. It never comes nearer than
// 50 to the right edge: the world slides left under it instead.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class CIJumpSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kStartX = 150;
    static constexpr int kSquatTag = 3;
    static constexpr float kSquatTime = 1.5f;
    static constexpr int kTrackPoints = 30;

    static CIJumpSprite* create() { return engine::create<CIJumpSprite>(); }
    using GLRoleSprite::init;
    bool init();

    virtual float getPrePosX() const { return prePosX_; }
    virtual void setPrePosX(float x) { prePosX_ = x; }
    virtual int getJumpTimes() const { return jumpTimes_; }
    virtual void setJumpTimes(int times) { jumpTimes_ = times; }

    void setPosition(engine::Vec2 position) override;
    using GLRoleSprite::setPosition;

    /// The 30 points of a jump of charge p, from the feet: 2 (W - 150) p wide and
    /// (0.65 H - 325) p high.
    static std::vector<engine::Vec2> getParaTrack(float p);
    /// The width and the height of a jump of full charge.
    static float fullWidth();
    static float fullHeight();
    /// How long a jump of charge p lasts.
    static float jumpDuration(float p);
    void startPress();
    void recover();
    void changeStatus(int status);
    void jump(float p);
    void jumpend();
    /// Dies at the hoop and falls upright to the ground.
    void drop();

private:
    int jumpTimes_ = 0;
    float prePosX_ = kStartX;
};
