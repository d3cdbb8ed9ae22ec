// drive's shot: the frame as the real renderer draws it.
#include <iostream>

#include "tools/drive/Driver.h"

namespace drive {

bool Driver::shot(const Words& words) {
    bool bodies = words.size() > 2;
    if (bodies && words[2] != "bodies") {
        return false;
    }
    std::string error = cameraError_;
    int calls = camera_ ? camera_->shoot(words[1], bodies, &error) : -1;
    if (calls < 0) {
        std::cerr << "drive: no shot: " << error << '\n';
        failure_ = 1;
        return true;
    }
    print({{"drawCalls", calls}});
    return true;
}

}  // namespace drive
