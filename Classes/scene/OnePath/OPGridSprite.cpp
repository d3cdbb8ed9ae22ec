/*
 * Sizes a board cell to the window and the level's columns, and swaps its picture when its visited
 * flag changes.
 */
#include "Classes/scene/OnePath/OPGridSprite.h"

#include "Classes/scene/OnePath/OPLevelInfo.h"
#include "Classes/scene/OnePath/OnePathGameLayer.h"
#include "Classes/util/Util.h"
#include "engine/core/Director.h"

namespace {

constexpr float kWidth = 150;  // at the design width, on 4 columns
constexpr int kDesignColumns = 4;

}  // namespace

bool OPGridSprite::init() {
    int columns = OnePathGameLayer::instance->getCurLevelInfo()->columns;
    float s = engine::director().visibleSize().width / 1080;
    // At a width of 1080, 4 columns give 150 units and 6 columns give 100, so a row of cells keeps
    // the same total width.
    if (!GLGridSprite::init(s * kWidth * float(kDesignColumns) / float(columns))) {
        return false;
    }
    visited_ = false;
    return true;
}

void OPGridSprite::setVisited(bool visited) {
    // On a new cell, setting false does nothing and leaves the picture from the base init.
    if (visited == visited_) {
        return;
    }
    visited_ = visited;
    setFrame(Util::getInstance()->getFrame(visited ? "gl_grid_on.png" : "gl_grid.png"));
}
