// Reading and writing pictures: PNG and JPEG through the image library, and PVR v3 containers of RGBA8888,
// plain (.pvr) or zlib-compressed (.pvr.ccz: a 16-byte "CCZ!" header, then one zlib stream).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A picture file read a band of rows at a time, top first. A .pvr.ccz, and a PNG of 8-bit RGB or
/// RGBA that is not interlaced, are inflated only as far as the rows asked for, so that neither
/// the picture nor the inflated file ever exists whole; other PNGs and JPEGs are decoded at once
/// and handed out in bands.
class ImageReader {
public:
    /// Null, with an error line, for a damaged file or one of no known format.
    static std::unique_ptr<ImageReader> open(std::string bytes, const std::string& name);
    ~ImageReader();
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int rowsLeft() const { return height_ - row_; }
    /// The next `count` rows (fewer at the end), premultiplied; nothing, with an error line, once
    /// the file proves damaged.
    std::optional<Image> next(int count);

private:
    struct Inflater;
    ImageReader() = default;
    bool openPvr(const std::string& name);
    bool openPng();
    /// The next IDAT chunk of a PNG into the inflater; false past the last.
    bool nextPngData();
    bool read(uint8_t* out, size_t bytes);
    bool readPngRow(uint8_t* out);

    std::string name_;
    std::string bytes_;                   // the file
    Image decoded_;                       // a PNG or JPEG, decoded at once
    std::string_view plain_;              // pixels in memory: of the file (a plain .pvr) or decoded
    size_t offset_ = 0;                   // into plain_
    std::unique_ptr<Inflater> inflater_;  // a .pvr.ccz's stream, at the next row
    bool premultiply_ = false;            // a PVR that does not say it is premultiplied, and a PNG
    // A PNG read as it inflates: where its next chunk starts, bytes a pixel (3 or 4), the filtered
    // row being read and the row above it, unfiltered.
    size_t pngChunk_ = 0;
    int pngChannels_ = 0;
    std::vector<uint8_t> pngRow_, pngAbove_;
    int width_ = 0, height_ = 0, row_ = 0;
};

/// The decoded, premultiplied picture; nothing (and an error line) for a damaged file.
std::optional<Image> decodeImage(std::string_view bytes, const std::string& name);
/// The size alone, decoding as little as the format allows; nothing when unreadable.
std::optional<Image> readImageSize(std::string_view bytes, const std::string& name);
enum class ImageFileFormat { Jpeg, Png };
/// Writes the picture, its alpha undone. False (and an error line) when it cannot be written.
bool writeImageFile(const Image& image, const std::string& path, ImageFileFormat format);
/// A PVR v3 container of RGBA8888 pixels, premultiplied, zlib-compressed: the .pvr.ccz form.
std::string encodePvrCcz(const Image& image);

}  // namespace engine
