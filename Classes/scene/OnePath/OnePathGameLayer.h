// The OnePath board's layer: it draws a level, generates its path and shows the board. It
// takes no touch, keeps no score and never ends.
#pragma once

#include "Classes/scene/OnePath/OPLevelInfo.h"
#include "Classes/scene/SceneBase/GameSlideLayerBase.h"

class OPGridGroup;

class OnePathGameLayer : public GameSlideLayerBase {
public:
    static OnePathGameLayer* instance;

    static OnePathGameLayer* create() { return engine::create<OnePathGameLayer>(); }
    OnePathGameLayer();
    using GameSlideLayerBase::init;
    bool init();

    virtual OPLevelInfo* getCurLevelInfo() const { return levelInfo_.get(); }
    virtual OPGridGroup* getGridGroup() const { return grid_; }

    void initGridGroup();

private:
    engine::Ref<OPLevelInfo> levelInfo_;  // owned from the start
    OPGridGroup* grid_ = nullptr;         // a child
};
