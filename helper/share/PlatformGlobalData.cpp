#include "helper/share/PlatformGlobalData.h"

PlatformGlobalData* PlatformGlobalData::getInstance() {
    static auto* instance = new PlatformGlobalData();  // lives for the whole run
    return instance;
}
