// The hero of a mini-game (and a few enemies): the chosen hero's frames for a kind of
// animation, kept at a fixed height on screen whatever the frame's size, with the moves
// that the games share: run and walk cycles, the jump spin, the death pose with its hit
// flash, the fall to the floor that ends the round, floating pick-up icons and an attack
// flash.
#pragma once

#include <functional>
#include <string>

#include "Classes/AnimManager.h"
#include "Classes/scene/SceneBase/GLDirection.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class GLRoleFollowSquare;
namespace engine {
class Speed;
}

/// The kind of death handed to the end of the death motion.
enum class RoleDeadType : int {
    Default = 0,
};

class GLRoleSprite : public GLSPrite {
public:
    /// Action tags on a hero: its animation and its movement.
    static constexpr int kAnimTag = 1;
    static constexpr int kMoveTag = 2;

    static GLRoleSprite* create(AnimType type, float height) {
        return engine::create<GLRoleSprite>(type, height, 1);
    }
    /// Shows `frame` of the animation for the current hero, scaled to `height`.
    bool init(AnimType type, float height, int frame);

    virtual float getOriginRoleScale() const { return originRoleScale; }
    virtual void setOriginRoleScale(float scale) { originRoleScale = scale; }
    virtual bool getGlRoleDead() const { return glRoleDead; }
    virtual void setGlRoleDead(bool dead) { glRoleDead = dead; }

    float getRoleHeight() const { return roleHeight_; }
    /// Scales the sprite so that the shown frame is the role height tall.
    void rescale();
    void setUprightFall(bool upright) { uprightFall_ = upright; }
    void setObjectShift(bool shift) { objectShift_ = shift; }

    void glShowSpriteFrame(AnimType type, int frame);
    /// Loops the animation under the animation tag; an fps of -1 keeps its own rate.
    void glRunAnimation(AnimType type, int fps);
    void glRunRunAnim();
    void glRunWalkAnim();
    /// Plays the animation `times` times, then `end`; a positive duration sets one turn's length.
    void glRunAnimationWithTimes(AnimType type, int times, std::function<void()> end, float duration);
    void showStandStatus();
    void showJumpStatus();
    /// Spins in the jump pose, two turns a second.
    void runJumpRotate();

    void showDeadAction(bool crashPose, bool tilt, float hitScale);
    void showHitTouch(float scale);
    engine::Sprite* showAttackEffect(GLDirection direction, float scale);
    void glRunHitAnim();

    /// An icon that rises from the head and fades.
    void showObject(const std::string& file);
    void showCoin();
    void showBone();
    void showFood();

    void addFollowSquare(float interval, int count);
    GLRoleFollowSquare* getFollowSquare() const { return followSquare_; }

    /// Moves to `target`, rising `bounce` units first when it is at least 1, turning by
    /// `rotation`, after `delay`; then showDeadStatus and `end`.
    void glRunDeadAction(float duration, engine::Vec2 target, float bounce, float rotation, RoleDeadType type,
                         std::function<void()> end, float delay);
    /// Dies and falls to the floor; without `end` the round ends half a second after landing.
    void dropToBottom(float floorY, bool pushBack, std::function<void()> end, bool crashSound);
    /// Runs when the death motion ends.
    virtual void showDeadStatus(RoleDeadType) {}

protected:
    /// The centre of the unscaled fact size, in the parent's space.
    engine::Vec2 factCentre() const;
    /// Three quick scale steps from the sprite's scale, then removal.
    static void runFlashPop(engine::Sprite* flash);
    /// Runs the walk, `frameDelay` apart, forever under a speed action of `rate` (tagged
    /// kAnimTag), which it returns; null when the hero has no walk. The cached walk keeps its
    /// own rate.
    engine::Speed* runWalkAtRate(float frameDelay, float rate);

private:
    float roleHeight_ = 0;
    GLRoleFollowSquare* followSquare_ = nullptr;  // a child of the hero
    float originRoleScale = 1;
    bool uprightFall_ = false;
    bool glRoleDead = false;
    bool objectShift_ = false;
};
