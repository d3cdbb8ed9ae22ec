/*
 * Builds a PNG in memory: a signature, then a header, one zlib-compressed data chunk and an empty
 * end chunk. Both helpers append to a string, so the order of calls is the order of bytes.
 */
#include "tests/bridge/TestPictures.h"

#include <zlib.h>

#include <vector>

namespace {

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += char(value >> shift & 0xFF);
    }
}

void appendChunk(std::string& png, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type and the data together.
    appendBigEndian(png, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    appendBigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string makePng(int width, int height, unsigned char shade) {
    std::string header;
    appendBigEndian(header, uint32_t(width));
    appendBigEndian(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // Each row starts with a filter byte; zero leaves the pixels as they are.
        rows += '\0';
        rows += std::string(size_t(width) * 3, char(shade));
    }
    std::vector<Bytef> packed(compressBound(uLong(rows.size())));
    uLongf packedSize = uLongf(packed.size());
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()));
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed.data()), packedSize));
    appendChunk(png, "IEND", "");
    return png;
}
