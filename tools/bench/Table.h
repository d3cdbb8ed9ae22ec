// bench's table: the CPU time of every frame of each screen and of each game of autoplay's table (on its
// winning run), drawn on the headless display so that the driver takes no share, its draw calls and
// the time to build its scene; then the time from launch to the first page and peak memory.
// Given a real display, the same run is drawn into a window instead and every frame is timed by the
// wall clock, driver and presentation included, which gives frames a second.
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
    std::function<void()> present = {};  // shows a drawn frame in that window
};

/// Prints the table; the exit status.
int printTable(const TableOptions& options);

}  // namespace bench
