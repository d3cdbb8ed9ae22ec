// Reading and writing pictures: PNG and JPEG through the image library, and PVR v3 containers of RGBA8888,
// plain (.pvr) or zlib-compressed (.pvr.ccz: a 16-byte "CCZ!" header, then one zlib stream).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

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
