// A simpler board dialog that closes on any touch; the instruction card is one.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/view/QDDialog.h"
#include "engine/scene/Layer.h"

class BoardDialog : public QDDialog {
public:
    static BoardDialog* create() { return engine::create<BoardDialog>(); }
    bool init();

    bool onTouchBegan(engine::Touch& touch) override;
    void addWhiteLayer();
    void removeWhiteLayer();

protected:
    bool closeOnTouch_ = true;
    engine::Node* content_ = nullptr;
    GLSPrite* board_ = nullptr;
    engine::LayerColor* whiteLayer_ = nullptr;
};
