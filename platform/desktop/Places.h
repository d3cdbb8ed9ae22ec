// Where the desktop program finds its resources and keeps the player's data, and which
// language the user reads.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// res/ beside the folder of the executable, whatever the working directory.
std::filesystem::path resourceDir();
/// $XDG_DATA_HOME/tumblewick, or ~/.local/share/tumblewick.
std::filesystem::path defaultDataDir();
/// "zh" when the user's first preferred language is Chinese, else "en".
std::string preferredLanguage();

}  // namespace desktop
