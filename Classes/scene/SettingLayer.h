// The settings dialog: the share and rating buttons above the music and sound switches.
#pragma once

#include "Classes/view/QDDialog.h"

class SettingLayer : public QDDialog {
public:
    static SettingLayer* create() { return engine::create<SettingLayer>(); }
    bool init();
};
