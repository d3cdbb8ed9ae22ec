/*
 * Decides whether downloaded bytes may be kept as a picture, going from cheap tests to the costly
 * one. checkPicture reads the size from the PNG or JPEG header, refuses sides out of range, and
 * then has SDL_image decode the bytes. The first failing step supplies the error text.
 */
#include "engine/net/PictureCheck.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

struct Side {
    uint32_t width = 0, height = 0;
};

// Reads up to four bytes, highest first: 0x02 0x80 gives 2 * 256 + 128 = 640.
uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | p[i];
    }
    return value;
}

bool pngSize(std::span<const unsigned char> b, Side& side) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // After the 8-byte signature come a 4-byte length and the type IHDR at 12, then width at 16
    // and height at 20, hence the minimum of 24 bytes.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(&b[12], "IHDR", 4) != 0) {
        return false;
    }
    side = {bigEndian(&b[16], 4), bigEndian(&b[20], 4)};
    return true;
}

// Walks the JPEG segments to the first start-of-frame marker, which holds the size.
bool jpegSize(std::span<const unsigned char> b, Side& side) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return false;
    }
    // The bound covers the furthest read below, the width's second byte at at + 8.
    for (size_t at = 2; at + 9 < b.size();) {
        if (b[at] != 0xFF) {
            return false;
        }
        unsigned char marker = b[at + 1];
        // C4, C8 and CC lie in the same range but are not frame headers, so they are stepped over
        // like other segments.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Past the marker, length and precision byte, height comes before width.
            side = {bigEndian(&b[at + 7], 2), bigEndian(&b[at + 5], 2)};
            return true;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next at 20.
        at += 2 + bigEndian(&b[at + 2], 2);
    }
    return false;
}

bool decodes(std::span<const char> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands the source to SDL_image, which closes it whether or not the load succeeds.
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    SDL_FreeSurface(surface);
    SDL_TLSCleanup();  // the loader's error text, kept per thread, would outlive a worker
    return surface != nullptr;
}

}  // namespace

std::string checkPicture(std::span<const char> bytes) {
    if (bytes.empty()) {
        return "empty body";
    }
    std::span<const unsigned char> b(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Side side;
    if (!pngSize(b, side) && !jpegSize(b, side)) {
        return "not a PNG or JPEG picture";
    }
    // Tested before decoding, so a small file claiming huge sides is refused without allocating
    // its pixels.
    if (side.width == 0 || side.height == 0 || side.width > kMaxPictureSide ||
        side.height > kMaxPictureSide) {
        return "picture of " + std::to_string(side.width) + " x " + std::to_string(side.height) + " pixels";
    }
    if (!decodes(bytes)) {
        return "picture does not decode";
    }
    return {};
}

}  // namespace engine
