// bench's table: the CPU time of every frame of each screen and of each game of autoplay's table (on its
// winning run), drawn on the headless display so that the driver takes no share, its draw calls and
// the time to build its scene; then the time from launch to the first page and peak memory.
// Given a real display, the same run is drawn into a window instead and every frame is timed by the
// wall clock, driver and presentation included, which gives frames a second; each row then also
// counts the frames that were drawn (a frame like the one on screen is not) and the processor time
// of the whole process, every thread of the driver included, per second of play at 60 frames.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Display;
}

namespace bench {

struct TableOptions {
    std::string resourceRoot;  // the folder that holds res/ and bin/
    int width = 1080, height = 1920;
    long seed = 1;
    engine::Display* display = nullptr;  // a window's display, or the headless one
    std::function<bool()> present = {};  // shows a drawn frame in that window; false if none was drawn
};

/// Prints the table; the exit status.
int printTable(const TableOptions& options);

}  // namespace bench
