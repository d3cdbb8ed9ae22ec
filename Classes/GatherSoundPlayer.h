// The gathering-power sound, played doubled, and stopped one frame after it is asked to.
#pragma once

class GatherSoundPlayer {
public:
    static void play();
    /// Stops every gathering sound started so far, a frame from now.
    static void stop();
};
