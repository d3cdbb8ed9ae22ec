/*
 * Sizes the shared cell in proportion to the screen: 130 units at a visible width of 1080, about
 * 86.7 at 720.
 */
#include "Classes/scene/TrueMan/TMGridSprite.h"

#include "engine/core/Director.h"

namespace {

constexpr float kCellWidth = 130;  // at the design width

}  // namespace

bool TMGridSprite::init() {
    return GLGridSprite::init(kCellWidth * engine::director().visibleSize().width / 1080);
}
