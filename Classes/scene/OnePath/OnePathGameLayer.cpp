/*
 * Sets up the board once, in init: level, then path, then grid. The level object exists from
 * construction, so getCurLevelInfo has something to return even before init.
 */
#include "Classes/scene/OnePath/OnePathGameLayer.h"

#include "Classes/scene/OnePath/OPGridGroup.h"
#include "Classes/scene/OnePath/OnePathGenerator.h"
#include "engine/core/Log.h"

OnePathGameLayer* OnePathGameLayer::instance = nullptr;

OnePathGameLayer::OnePathGameLayer() : levelInfo_(engine::create<OPLevelInfo>()) {}

bool OnePathGameLayer::init() {
    GameLayerBase::init(true);
    // The grid and its cells read the level through this pointer, so it must be set before
    // initGridGroup.
    instance = this;
    levelInfo_->refreshWithLevel(1);
    engine::logDebug("$ startpos:{},{}", levelInfo_->startRow, levelInfo_->startColumn);
    OnePathGenerator::getInstance()->startGeneratorOnePath(levelInfo_.get());
    initGridGroup();
    return true;
}

void OnePathGameLayer::initGridGroup() {
    grid_ = OPGridGroup::create();
    addChild(grid_);
}
