// The waiting indicator: a turning flower on a board over the running scene, which swallows
// every touch while it shows. One at most is on screen.
#pragma once

#include "Classes/view/QDDialog.h"

class LoadingActivity : public QDDialog {
public:
    /// Nothing when one is already on screen.
    static void show();
    static void hide();
    static LoadingActivity* current() { return instance_; }

    /// Not the dialog base's: the board and the flower alone.
    bool init();
    ~LoadingActivity() override;

private:
    static inline LoadingActivity* instance_ = nullptr;
};
