// A coil spring that squeezes and stretches from its foot, and a hero standing on one.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class GLSpringSprite : public GLSPrite {
public:
    static GLSpringSprite* create() { return engine::create<GLSpringSprite>(); }
    /// Stands on its foot, squeezed flat.
    bool init();

    /// Squeezes flat in `duration`.
    void springIn(float duration);
    /// Stretches to its full height in `duration`.
    void springOut(float duration);
    /// Squeezed by the fraction `p` of its height.
    void setPercentage(float p);
    void springInOutInOut() { setVisible(true); }
    void stopSpring();
};

class GLRoleSpringSprite : public GLRoleSprite {
public:
    static GLRoleSpringSprite* create(AnimType type, float height) {
        return engine::create<GLRoleSpringSprite>(type, height);
    }
    /// The hero, its feet kept on the top of a spring below it.
    bool init(AnimType type, float height);
    GLSpringSprite* getSpring() const { return spring_; }

private:
    void standOnSpring();

    GLSpringSprite* spring_ = nullptr;  // a child
};
