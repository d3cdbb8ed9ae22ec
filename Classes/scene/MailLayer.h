// A simpler letter page: the letter as one picture above the home, share and rating
// buttons.
#pragma once

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/ui/Menu.h"

class MailLayer : public BaseLayer {
public:
    static MailLayer* create() { return engine::create<MailLayer>(); }
    bool init();

    /// The letter pages' row at height y: home, share and rating, 300 apart at rest scale 1.
    static engine::Menu* createButtonRow(float y);
};
