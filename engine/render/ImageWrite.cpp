/*
 * Saves a premultiplied picture as PNG or JPEG through SDL_image. The pixels are copied into a
 * temporary surface, their alpha is divided out there so the source stays untouched, and a failure
 * at any step is logged and returned as false.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;

/// The straight-alpha copy that the file formats expect.
void unpremultiply(const Image& image, SDL_Surface* surface) {
    for (int y = 0; y < image.height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        // Row by row, because the surface's pitch may be wider than four bytes a pixel.
        std::memcpy(row, image.at(0, y), size_t(image.width) * 4);
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = row + size_t(x) * 4;
            // A fully clear pixel keeps its bytes, which avoids dividing by zero. Colour 64 at
            // alpha 128 becomes 64 * 255 / 128 = 127; the cap holds colour above its alpha to 255.
            for (int c = 0; c < 3 && p[3] > 0; ++c) {
                p[c] = uint8_t(std::min(255, p[c] * 255 / p[3]));
            }
        }
    }
}

}  // namespace

bool writeImageFile(const Image& image, const std::string& path, ImageFileFormat format) {
    if (image.empty()) {
        logError("no picture to write to {}", path);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    unpremultiply(image, surface);
    int failed = format == ImageFileFormat::Png ? IMG_SavePNG(surface, path.c_str())
                                                : IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
    SDL_FreeSurface(surface);
    if (failed != 0) {
        logError("cannot write {}: {}", path, IMG_GetError());
    }
    return failed == 0;
}

}  // namespace engine
