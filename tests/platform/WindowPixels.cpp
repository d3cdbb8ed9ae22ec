/*
 * Opens its own X connection for each call, copies the window's top left rectangle into an image
 * on the client's side and unpacks that row by row.
 */
#include "tests/platform/WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {

std::vector<std::uint32_t> readWindowPixels(unsigned long window, int width, int height) {
    std::vector<std::uint32_t> pixels;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return pixels;
    }
    if (XImage* image =
            XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap)) {
        pixels.reserve(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Keeps the low 24 bits and drops whatever the server's pixel value holds above
                // them.
                pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xffffff);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

}  // namespace test
