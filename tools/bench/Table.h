// bench's table: the CPU time of every frame of each screen and game (a game on an autoplay
// run), drawn on the headless display so that the driver takes no share, its draw calls and
// the time to build its scene; then the time from launch to the first page and peak memory.
#pragma once

#include <string>

namespace bench {

struct TableOptions {
    std::string resourceRoot;  // the folder that holds res/ and bin/
    int width = 1080, height = 1920;
    long seed = 1;
};

/// Prints the table; the exit status.
int printTable(const TableOptions& options);

}  // namespace bench
