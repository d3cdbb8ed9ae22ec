// What the host tells about a promoted app for the small icon of the game-over screen. The
// Android host fills none of it, so the icon stays empty there.
#pragma once

#include <string>

class PlatformGlobalData {
public:
    static PlatformGlobalData* getInstance();

    std::string appName;
    std::string iconPath;  // the icon picture
    std::string appTitle;
    std::string appId;  // the promoted app's store identifier
    bool available = false;

private:
    PlatformGlobalData() = default;
};
