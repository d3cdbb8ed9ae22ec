/*
 * Picks a prop's picture by its type and reports whether the sprite could be built.
 */
#include "Classes/scene/CrossGrids/CG2PropSprite.h"

bool CG2PropSprite::init(CG2PropType type) {
    type_ = type;
    bool built = false;
    switch (type) {
        case CG2PropType::Chicken:
            built = GLSPrite::init("de_chicken.png");
            break;
        case CG2PropType::Bone:
            built = GLSPrite::init("de_bone.png");
            break;
        default:
            built = GLSPrite::init();  // it shows the faces of a hopping figure
            break;
    }
    // With the anchor at the bottom middle, a prop placed at its cell's centre has its foot there.
    setAnchor({0.5f, 0});
    return built;
}
