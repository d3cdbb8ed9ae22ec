// Checks downloaded bytes before they are stored as a picture: a PNG or JPEG of a sane size that
// decodes whole. Safe on any thread; it touches no engine object.
#pragma once

#include <span>
#include <string>

namespace engine {

constexpr int kMaxPictureSide = 4096;  // pixels; a larger downloaded picture is refused

/// Empty when the bytes are a showable picture, else why not.
std::string checkPicture(std::span<const char> bytes);

}  // namespace engine
