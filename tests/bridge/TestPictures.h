// Pictures made in memory for the download tests.
#pragma once

#include <string>

/// A whole PNG of the size, filled with one colour.
std::string makePng(int width, int height, unsigned char shade = 0x80);
