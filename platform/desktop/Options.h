// The desktop program's command line.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct Options {
    int width = 0, height = 0;  // 0: fit the display
    std::string dataDir;        // empty: the user's data folder
};

/// Parses the command line. Empty with *status set when the program should exit at once:
/// 0 after --help or --version, non-zero after a bad option (the reason already printed).
std::optional<Options> parseOptions(int argc, char** argv, int* status);

}  // namespace desktop
