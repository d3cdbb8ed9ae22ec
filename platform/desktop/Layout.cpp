#include "platform/desktop/Layout.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr float kNarrowest = 9.f / 20, kWidest = 3.f / 4, kDefault = 9.f / 16;
constexpr float kFillOfDisplay = 0.9f;  // leave room for the title bar and panels

}  // namespace

void fitWindow(int usableWidth, int usableHeight, int* width, int* height) {
    int h = int(float(usableHeight) * kFillOfDisplay);
    int w = int(float(h) * kDefault);
    if (w > usableWidth) {
        w = usableWidth;
        h = int(float(w) / kDefault);
    }
    *width = std::max(w, 1);
    *height = std::max(h, 1);
}

Area gameArea(int pixelWidth, int pixelHeight) {
    Area area{0, 0, std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
    float aspect = float(area.width) / float(area.height);
    if (aspect > kWidest) {
        area.width = int(float(area.height) * kWidest + 0.5f);
        area.x = (pixelWidth - area.width) / 2;
    } else if (aspect < kNarrowest) {
        area.height = int(float(area.width) / kNarrowest + 0.5f);
        area.y = (pixelHeight - area.height) / 2;
    }
    return area;
}

}  // namespace desktop
