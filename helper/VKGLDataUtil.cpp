/*
 * Each setVideoType raises a flag that takeVideoRequest reads and lowers, so one request covers at
 * most one answer.
 */
#include "helper/VKGLDataUtil.h"

#include <utility>

VKGLDataUtil* VKGLDataUtil::getInstance() {
    static auto* instance = new VKGLDataUtil();  // lives for the whole run
    return instance;
}

void VKGLDataUtil::setVideoType(VKVideoType type) {
    videoType_ = type;
    videoRequested_ = true;
}

bool VKGLDataUtil::takeVideoRequest() {
    return std::exchange(videoRequested_, false);
}
