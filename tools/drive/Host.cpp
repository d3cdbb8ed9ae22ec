// drive's host command: a callback of the host app into the game.
#include "tools/drive/Driver.h"

namespace drive {

bool Driver::host(const Words&) {
    return false;
}

}  // namespace drive
