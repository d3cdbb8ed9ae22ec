/*
 * Computes the window's first size and the game's area in plain integers, with no state. Sizes
 * below 1 are raised to 1, so no division meets a zero.
 */
#include "platform/desktop/Layout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr float kNarrowest = 9.f / 20, kWidest = 3.f / 4, kDefault = 9.f / 16;
constexpr float kFillOfDisplay = 0.9f;  // leave room for the title bar and panels

}  // namespace

void fitWindow(int usableWidth, int usableHeight, int* width, int* height) {
    // Height leads: 1000 usable pixels give 900, and a width of 506. If only 450 are usable
    // across, the width becomes 450 and the height 800.
    int h = int(float(usableHeight) * kFillOfDisplay);
    int w = int(float(h) * kDefault);
    if (w > usableWidth) {
        w = usableWidth;
        h = int(float(w) / kDefault);
    }
    *width = std::max(w, 1);
    *height = std::max(h, 1);
}

float gameAspect(int pixelWidth, int pixelHeight) {
    return std::clamp(float(std::max(pixelWidth, 1)) / float(std::max(pixelHeight, 1)), kNarrowest, kWidest);
}

Area gameArea(int pixelWidth, int pixelHeight, float aspect) {
    Area area{0, 0, std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
    // A drawable of 1000 by 1000 at 3:4 gets a width of 750 and bars of 125 at the sides; one of
    // 400 by 1000 at 9:20 gets a height of 889.
    if (float(area.width) > float(area.height) * aspect) {
        area.width = int(std::lround(float(area.height) * aspect));
        area.x = (pixelWidth - area.width) / 2;
    } else {
        area.height = int(std::lround(float(area.width) / aspect));
        area.y = (pixelHeight - area.height) / 2;
    }
    return area;
}

Area gameArea(int pixelWidth, int pixelHeight) {
    return gameArea(pixelWidth, pixelHeight, gameAspect(pixelWidth, pixelHeight));
}

}  // namespace desktop
