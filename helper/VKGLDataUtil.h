// Remembers, between a request to the host and its answer, what a rewarded video or a share is
// for, and whether a video was asked for at all.
#pragma once

#include "helper/VKTypes.h"

class VKGLDataUtil {
public:
    static VKGLDataUtil* getInstance();
    virtual ~VKGLDataUtil() = default;

    virtual VKVideoType getVideoType() const { return videoType_; }
    /// Also marks a video as asked for, until takeVideoRequest.
    virtual void setVideoType(VKVideoType type);
    virtual VKShareType getShareType() const { return shareType_; }
    virtual void setShareType(VKShareType type) { shareType_ = type; }

    /// Whether a video was asked for since the last answer; forgets it. The host may report a
    /// finished video that nobody asked for, which must grant nothing.
    bool takeVideoRequest();

private:
    VKGLDataUtil() = default;

    VKVideoType videoType_ = VKVideoType::Continue;
    VKShareType shareType_ = VKShareType::None;
    bool videoRequested_ = false;
};
