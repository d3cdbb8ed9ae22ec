// The file format of a picture to share, by its name's extension.
#pragma once

#include <string>

enum class ShareImageFormat { JPG = 0, PNG = 1 };

/// PNG for a ".png" name, JPG for any other extension and for a name without one.
ShareImageFormat getFormat(const std::string& fileName);
