// The pause dialog over a running mini-game: it suspends and hides the game layer, and
// offers resume, home, music and sound.
#pragma once

#include "Classes/view/QDDialog.h"

class PauseLayer : public QDDialog {
public:
    static PauseLayer* create() { return engine::create<PauseLayer>(); }
    bool init();

    /// Suspends and hides the running game layer and posts "EVENT_PAUSE".
    void pauseGame();
    /// Resumes and shows it and posts "EVENT_RESUME".
    void resumeGame();
};
