// The thing on a CrossGrids cell: a chicken to eat, a bone that kills, or (as a subclass) a
// monster hopping along its row. It stands on the middle of its cell and is drawn at the
// cell's scale.
#pragma once

#include "Classes/scene/CrossGrids/CG2PropType.h"
#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"

class CG2PropSprite : public GLJumpGridRoleSprite {
public:
    static CG2PropSprite* create(CG2PropType type) { return engine::create<CG2PropSprite>(type); }
    /// Shows the prop's own picture; the hero's frame and height stay out of it.
    using GLJumpGridRoleSprite::init;
    virtual bool init(CG2PropType type);
    virtual CG2PropType getPropType() const { return type_; }

private:
    CG2PropType type_ = CG2PropType::Chicken;
};
