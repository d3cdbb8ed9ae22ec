/*
 * Compares the text from the last dot with ".png", so "a.png.jpg" gives JPG.
 */
#include "helper/share/ShareFormat.h"

ShareImageFormat getFormat(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    bool png = dot != std::string::npos && fileName.compare(dot, std::string::npos, ".png") == 0;
    return png ? ShareImageFormat::PNG : ShareImageFormat::JPG;
}
