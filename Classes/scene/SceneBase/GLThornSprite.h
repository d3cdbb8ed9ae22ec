// One thorn of a thorn pair; it can turn into a door panel, which is deadly to touch.
#pragma once

#include "Classes/scene/SceneBase/GLPhysics.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

enum class GLThornType : int {
    Top = 0,
    Bottom = 1,
};

class GLThornSprite : public GLSPrite, public GLPhysics {
public:
    static constexpr int kThornStatus = 0;
    static constexpr int kDoorStatus = 1;

    static GLThornSprite* create(GLThornType type) { return engine::create<GLThornSprite>(type); }
    using GLSPrite::init;
    bool init(GLThornType type);

    void changeStatus(int status);
    int getStatus() const { return status_; }
    GLThornType getThornType() const { return type_; }
    void setPhysicsEnabled(bool enabled);
    /// A sprite that follows the thorn's placement and hides while it is a door.
    void setCompanion(engine::Sprite* companion) { companion_ = companion; }

    // A door's length is measured from the thorn's own edge of the window.
    float getPositionYWithLengthForDoor(float length) const;
    void setPosWithLengthForDoor(float length);
    float getLengthForDoor() const;
    void runFromToForDoor(float a, float b, float c, float speed, bool swap);

private:
    void changeTexture();
    void showDoor();
    void showThorn();

    int status_ = kThornStatus;
    GLThornType type_ = GLThornType::Top;
    engine::Ref<engine::Sprite> companion_;
};
