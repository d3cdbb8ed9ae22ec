// The first page: the bobbing title, the play button that opens the home grid, and the row
// of hero, music and sound buttons.
#pragma once

#include "Classes/scene/SceneBase/BaseLayer.h"

class GLRoleSprite;

class FirstPageLayer : public BaseLayer {
public:
    static FirstPageLayer* create() { return engine::create<FirstPageLayer>(); }
    bool init();

    /// Would start the hero's run; nothing registers it.
    void eventRoleChanged(engine::Object* sender);
    /// The row of a build without the music and sound switches; nothing calls it.
    void initOtherButtonsIOS();

private:
    void initTitle();
    void initPlayButton();
    void initOtherButtons();
    void showCrossPromotion();

    GLRoleSprite* role_ = nullptr;  // never set
};
