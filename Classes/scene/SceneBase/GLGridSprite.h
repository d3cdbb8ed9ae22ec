// A cell of a hopping game's grid: it flashes a shadow and dips when the hero is about to
// land on it.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class GLGridSprite : public GLSPrite {
public:
    static GLGridSprite* create(float width) { return engine::create<GLGridSprite>(width); }
    using GLSPrite::init;
    bool init(float width);

    void addShadow();
    /// Does nothing when there is no shadow.
    void removeShadow();
    /// The hero lands on the cell in `t` seconds.
    void willBeVisieted(float t);
    engine::Sprite* getShadow() const { return shadow_; }

private:
    engine::Sprite* shadow_ = nullptr;  // a child
};
