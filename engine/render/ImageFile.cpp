/*
 * Turns picture files into premultiplied RGBA images, whole or a band of rows at a time.
 * ImageReader::open() sends PVR names to openPvr(); other files try openPng() and fall back to
 * decodeSurface(), which decodes everything at once. After that next() pulls rows through read(),
 * which copies from plain_ or inflates, with nextPngData() supplying a PNG's further chunks.
 * Reading only moves forward, so rows come once and in file order. encodePvrCcz() writes the
 * compressed form that openPvr() reads.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint32_t kPvrVersion = 0x03525650;           // "PVR\3" little endian
constexpr uint64_t kRgba8888 = 0x0808080861626772ULL;  // 'r','g','b','a', 8,8,8,8
constexpr uint32_t kPremultiplied = 0x02;
constexpr size_t kPvrHeader = 52;
constexpr size_t kCczHeader = 16;

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Copies because the offset need not be aligned for a uint32_t. The bytes are taken in the
// machine's own order, so the file's little-endian fields come out right on a little-endian
// machine. The caller checks the length.
uint32_t read32(std::string_view b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

/// A PVR v3 header: the picture's size, where its pixels begin and whether they are premultiplied.
struct PvrLayout {
    // Carries the size only; its pixels stay empty.
    Image image;
    size_t data = 0, bytes = 0;
    bool premultiplied = false;
};

std::optional<PvrLayout> readPvrLayout(std::string_view b, const std::string& name) {
    if (b.size() < kPvrHeader || read32(b, 0) != kPvrVersion) {
        logError("not a PVR v3 texture: {}", name);
        return std::nullopt;
    }
    uint64_t format;
    std::memcpy(&format, b.data() + 8, 8);
    PvrLayout layout;
    layout.image.height = int(read32(b, 24));
    layout.image.width = int(read32(b, 28));
    // Metadata of varying length lies between the header and the pixels: with 15 bytes of it, the
    // pixels begin at 67.
    layout.data = kPvrHeader + read32(b, 48);
    layout.bytes = size_t(layout.image.width) * size_t(layout.image.height) * 4;
    layout.premultiplied = (read32(b, 4) & kPremultiplied) != 0;
    // A size field of 2^31 or more turns negative as an int and is refused here as well. The upper
    // limit keeps a picture within 16384 * 16384 * 4 bytes, which is 2^30.
    if (format != kRgba8888 || layout.image.width <= 0 || layout.image.height <= 0 ||
        layout.image.width > 16384 || layout.image.height > 16384) {
        logError("unsupported PVR texture (RGBA8888 only): {}", name);
        return std::nullopt;
    }
    return layout;
}

uint32_t readBig32(std::string_view b, size_t at);

/// A `.ccz` file is a 16-byte big-endian header ("CCZ!", u16 compression 0 = zlib, u16
/// version, u32 reserved, u32 inflated length) and then a zlib stream.
std::optional<std::string_view> cczBody(std::string_view bytes, const std::string& name) {
    // Bytes 4 and 5 are the compression field, where zlib is 0. The inflated length in the header
    // is not used: the PVR header inside tells the size.
    if (bytes.size() < kCczHeader || bytes.substr(0, 4) != "CCZ!" || bytes[4] != 0 || bytes[5] != 0) {
        logError("not a zlib ccz file: {}", name);
        return std::nullopt;
    }
    return bytes.substr(kCczHeader);
}

std::optional<Image> decodeSurface(std::string_view bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close rw, on failure too.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        logError("cannot read picture {}: {}", name, IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the byte order r, g, b, a in memory on any machine, which is the order Image
    // keeps.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        // Row by row, because a surface's pitch may be larger than width * 4.
        std::memcpy(image.at(0, y), row, size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        uint8_t* p = &image.pixels[i];
        for (int c = 0; c < 3; ++c) {
            // Rounds down: 200 at alpha 128 becomes 25600 / 255 = 100.
            p[c] = uint8_t(p[c] * p[3] / 255);
        }
    }
    return image;
}

uint32_t readBig32(std::string_view b, size_t at) {
    // The cast to uint8_t comes first because char may be signed: 0xff would otherwise widen to
    // 0xffffffff and spoil the higher bytes.
    auto u = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

/// The size in a JPEG's frame header (any SOF marker), walking the segments before it;
/// none when the file ends or the scan starts first.
std::optional<Image> jpegSize(std::string_view b) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xff || uint8_t(b[1]) != 0xd8) {
        return std::nullopt;
    }
    auto u8 = [&](size_t i) { return unsigned(uint8_t(b[i])); };
    // Past the two bytes of the start marker, at the first segment.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (u8(at) != 0xff) {
            return std::nullopt;
        }
        unsigned marker = u8(at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
            at += 2;
            continue;
        }
        // The end of the image or the start of the scan: no frame header came before it.
        if (marker == 0xd9 || marker == 0xda) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker's two. A segment at 2 with length
        // 16 is thus followed by one at 20, and a length below 2 is malformed.
        size_t length = u8(at + 2) << 8 | u8(at + 3);
        if (length < 2) {
            return std::nullopt;
        }
        // 0xc4, 0xc8 and 0xcc lie within the SOF range but are no frame headers: Huffman tables, a
        // reserved marker and arithmetic coding conditions.
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || at + 9 > b.size()) {
                return std::nullopt;
            }
            // After the length come one byte of sample precision, then the height and only then
            // the width, both big-endian.
            Image image{int(u8(at + 7) << 8 | u8(at + 8)), int(u8(at + 5) << 8 | u8(at + 6)), {}};
            if (image.width > 0 && image.height > 0) {
                return image;
            }
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// The name alone decides here; the contents are checked later, when the header is read.
bool isPvr(const std::string& name) {
    return endsWith(name, ".pvr") || endsWith(name, ".pvr.ccz");
}

}  // namespace

// Owns a zlib stream for the reader's lifetime. It can't be copied, because zlib's internal state
// points back to its stream. The zeroed stream also lets the destructor run after a failed
// inflateInit(): inflateEnd() then finds no state and frees nothing.
struct ImageReader::Inflater {
    z_stream stream{};
    Inflater() = default;
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream); }
};

// Defined here, where Inflater is a complete type and can be deleted.
ImageReader::~ImageReader() = default;

std::unique_ptr<ImageReader> ImageReader::open(std::string bytes, const std::string& name) {
    std::unique_ptr<ImageReader> reader(new ImageReader);
    reader->name_ = name;
    // The bytes move in before anything is parsed, because plain_ and zlib's next_in point into
    // bytes_. It must not change while they are in use.
    reader->bytes_ = std::move(bytes);
    if (isPvr(name)) {
        return reader->openPvr(name) ? std::move(reader) : nullptr;
    }
    // False is no error here: openPng() logs nothing and leaves the reader free for the general
    // decoder.
    if (reader->openPng()) {
        return reader;
    }
    auto decoded = decodeSurface(reader->bytes_, name);
    if (!decoded) {
        return nullptr;
    }
    // The file's bytes are no longer needed once decoded. From here plain_ views the decoded
    // pixels, which read() hands out like those of an uncompressed file.
    reader->bytes_ = std::string();
    reader->decoded_ = std::move(*decoded);
    reader->width_ = reader->decoded_.width;
    reader->height_ = reader->decoded_.height;
    reader->plain_ = {reinterpret_cast<const char*>(reader->decoded_.pixels.data()),
                      reader->decoded_.pixels.size()};
    return reader;
}

// The header is read at once; a compressed file's stream then stands at the first row.
bool ImageReader::openPvr(const std::string& name) {
    std::string header(kPvrHeader, '\0');
    if (endsWith(name, ".ccz")) {
        auto body = cczBody(bytes_, name);
        inflater_ = std::make_unique<Inflater>();
        if (!body || inflateInit(&inflater_->stream) != Z_OK) {
            inflater_.reset();
            return false;
        }
        inflater_->stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body->data()));
        inflater_->stream.avail_in = uInt(body->size());
    } else {
        plain_ = bytes_;
    }
    // Going through read() serves both kinds of file and leaves the position just behind the
    // header.
    if (!read(reinterpret_cast<uint8_t*>(header.data()), kPvrHeader)) {
        return false;
    }
    auto layout = readPvrLayout(header, name);
    if (!layout) {
        return false;
    }
    constexpr size_t kLargestMetadata = size_t(1) << 20;
    if (layout->data - kPvrHeader > kLargestMetadata) {
        logError("unsupported PVR texture (metadata too large): {}", name);
        return false;
    }
    // An inflating stream can't seek, so the metadata is read and thrown away to reach the first
    // row. With none, read() returns true at once.
    std::vector<uint8_t> metadata(layout->data - kPvrHeader);
    if (!read(metadata.data(), metadata.size())) {
        return false;
    }
    width_ = layout->image.width;
    height_ = layout->image.height;
    premultiply_ = !layout->premultiplied;
    return true;
}

// Only the common kind streams: 8-bit RGB or RGBA, not interlaced; the rest is decoded whole.
bool ImageReader::openPng() {
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // Signature 8, the chunk's length and type 8, the IHDR fields 13: the header's data ends at
    // 29, and its checksum at 33.
    constexpr size_t kHeaderEnd = 8 + 8 + 13;
    const std::string_view b = bytes_;
    if (b.size() < kHeaderEnd + 4 || b.compare(0, 8, std::string_view(kSignature, 8)) != 0 ||
        b.substr(12, 4) != "IHDR") {
        return false;
    }
    auto u8 = [&](size_t at) { return unsigned(uint8_t(b[at])); };
    int width = int(readBig32(b, 16)), height = int(readBig32(b, 20));
    unsigned depth = u8(24), colour = u8(25), interlace = u8(28);
    constexpr unsigned kRgb = 2, kRgba = 6;
    if (depth != 8 || (colour != kRgb && colour != kRgba) || u8(26) != 0 || u8(27) != 0 || interlace != 0 ||
        width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return false;
    }
    inflater_ = std::make_unique<Inflater>();
    if (inflateInit(&inflater_->stream) != Z_OK) {
        inflater_.reset();
        return false;
    }
    width_ = width;
    height_ = height;
    pngChannels_ = colour == kRgba ? 4 : 3;
    pngChunk_ = kHeaderEnd + 4;
    // Each row has a filter byte in front: 100 RGB pixels take 301 bytes. The row above holds
    // pixels only and starts as zeros, which is what the filters expect above the first row.
    pngRow_.resize(1 + size_t(width) * size_t(pngChannels_));
    pngAbove_.assign(pngRow_.size() - 1, 0);
    premultiply_ = true;
    return true;
}

// Points the inflater at the next IDAT chunk that has data, skipping chunks of other types. False
// at IEND, at a chunk that runs past the file, or when the reader is not streaming a PNG.
bool ImageReader::nextPngData() {
    const std::string_view b = bytes_;
    // A chunk takes at least 12 bytes: length 4, type 4, checksum 4. This also keeps the
    // subtraction below from wrapping.
    while (pngChannels_ > 0 && pngChunk_ + 12 <= b.size()) {
        size_t length = readBig32(b, pngChunk_), data = pngChunk_ + 8;
        std::string_view type = b.substr(pngChunk_ + 4, 4);
        if (length > b.size() - data - 4 || type == "IEND") {
            return false;
        }
        pngChunk_ = data + length + 4;  // past the checksum
        if (type == "IDAT" && length > 0) {
            inflater_->stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + data));
            inflater_->stream.avail_in = uInt(length);
            return true;
        }
    }
    return false;
}

/// A row of a PNG, its filter undone, as RGBA.
bool ImageReader::readPngRow(uint8_t* out) {
    if (!read(pngRow_.data(), pngRow_.size())) {
        return false;
    }
    const size_t n = pngAbove_.size(), step = size_t(pngChannels_);
    const uint8_t filter = pngRow_[0];
    uint8_t* row = pngRow_.data() + 1;
    const uint8_t* above = pngAbove_.data();
    for (size_t i = 0; i < n; ++i) {
        // The neighbours are the same channel one pixel to the left, above, and above left; those
        // outside the picture count as 0.
        int a = i >= step ? row[i - step] : 0, up = above[i], c = i >= step ? above[i - step] : 0;
        int predicted = 0;
        if (filter == 1) {
            predicted = a;
        } else if (filter == 2) {
            predicted = up;
        } else if (filter == 3) {
            predicted = (a + up) / 2;
        } else if (filter == 4) {
            // The Paeth filter picks the neighbour nearest to a + up - c, ties going to a, then
            // up. With a = 100, up = 120 and c = 110, p is 110 and c wins.
            int p = a + up - c, pa = std::abs(p - a), pb = std::abs(p - up), pc = std::abs(p - c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? up : c;
        } else if (filter != 0) {
            logError("damaged PNG picture: {}", name_);
            return false;
        }
        // Sums wrap at 256, so 250 + 10 gives 4. The row is restored in place because later bytes
        // are predicted from the restored ones, not the filtered ones.
        row[i] = uint8_t(row[i] + predicted);
    }
    // Kept before next() premultiplies its own copy: the filters work on the file's plain values.
    std::memcpy(pngAbove_.data(), row, n);
    for (size_t x = 0; x < size_t(width_); ++x) {
        std::memcpy(out + x * 4, row + x * step, step);
        if (step == 3) {
            out[x * 4 + 3] = 255;
        }
    }
    return true;
}

/// The next bytes of the picture's file past what was read; false, with an error line, when it
/// ends or breaks first.
bool ImageReader::read(uint8_t* out, size_t bytes) {
    if (bytes == 0) {
        return true;
    }
    if (!inflater_) {
        if (plain_.size() - offset_ < bytes) {
            logError("truncated PVR texture: {}", name_);
            return false;
        }
        std::memcpy(out, plain_.data() + offset_, bytes);
        offset_ += bytes;
        return true;
    }
    z_stream& z = inflater_->stream;
    z.next_out = out;
    z.avail_out = uInt(bytes);
    while (z.avail_out > 0) {
        int rc = ::inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that no progress was possible. openPng() supplies no input, so a
        // PNG's first call comes this way too and fetches the first IDAT chunk.
        if (rc == Z_BUF_ERROR && z.avail_in == 0 && nextPngData()) {
            continue;  // a PNG's stream goes on in its next chunk
        }
        if (rc != Z_OK) {
            break;
        }
    }
    // The count of missing bytes decides, not rc: Z_STREAM_END is fine when the last byte asked
    // for has arrived.
    if (z.avail_out > 0) {
        logError("damaged compressed texture: {}", name_);
        return false;
    }
    return true;
}

std::optional<Image> ImageReader::next(int count) {
    // With 2 rows left, next(4) gives a band of height 2. With none left it gives an empty band,
    // not a failure.
    Image band{width_, std::clamp(count, 0, rowsLeft()), {}};
    band.pixels.resize(size_t(band.width) * size_t(band.height) * 4);
    bool ok = true;
    if (pngChannels_ > 0) {
        for (int y = 0; y < band.height && ok; ++y) {
            ok = readPngRow(band.at(0, y));
        }
    } else {
        ok = read(band.pixels.data(), band.pixels.size());
    }
    if (!ok) {
        // The stream can't be resumed after an error, so no rows are left to ask for.
        row_ = height_;
        return std::nullopt;
    }
    row_ += band.height;
    if (premultiply_) {
        for (size_t i = 0; i < band.pixels.size(); i += 4) {
            uint8_t* p = &band.pixels[i];
            for (int c = 0; c < 3; ++c) {
                p[c] = uint8_t(p[c] * p[3] / 255);
            }
        }
    }
    return band;
}

std::optional<Image> decodeImage(std::string_view bytes, const std::string& name) {
    // The reader owns its bytes, hence the copy.
    auto reader = ImageReader::open(std::string(bytes), name);
    if (!reader) {
        return std::nullopt;
    }
    return reader->next(reader->height());
}

std::optional<Image> readImageSize(std::string_view bytes, const std::string& name) {
    if (isPvr(name)) {
        // Only the header and the metadata are read, even from a compressed file.
        auto reader = ImageReader::open(std::string(bytes), name);
        return reader ? std::optional<Image>(Image{reader->width(), reader->height(), {}}) : std::nullopt;
    }
    static const char kPng[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // Looks at the header alone, so it also answers for PNG kinds that openPng() leaves to the
    // general decoder, such as interlaced ones.
    if (bytes.size() >= 33 && std::memcmp(bytes.data(), kPng, 8) == 0 && bytes.substr(12, 4) == "IHDR") {
        Image image{int(readBig32(bytes, 16)), int(readBig32(bytes, 20)), {}};
        if (image.width > 0 && image.height > 0) {
            return image;
        }
    }
    if (auto image = jpegSize(bytes)) {
        return image;
    }
    auto image = decodeSurface(bytes, name);
    if (image) {
        // An image without pixels still tells its size, like those returned above.
        image->pixels.clear();
    }
    return image;
}

// The image must hold its pixels, already premultiplied: the header's flag says so, and a reader
// then won't multiply again.
std::string encodePvrCcz(const Image& image) {
    std::string plain(kPvrHeader, '\0');
    uint32_t header[13] = {kPvrVersion,
                           kPremultiplied,
                           uint32_t(kRgba8888),
                           uint32_t(kRgba8888 >> 32),
                           0,
                           0,
                           uint32_t(image.height),
                           uint32_t(image.width),
                           1,
                           1,
                           1,
                           1,
                           0};
    std::memcpy(plain.data(), header, kPvrHeader);
    plain.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    // compressBound() gives the room for the worst case. compress2() then puts the true length
    // into size, and the string is cut to it.
    uLongf size = compressBound(uLong(plain.size()));
    std::string out(kCczHeader + size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data() + kCczHeader), &size,
              reinterpret_cast<const Bytef*>(plain.data()), uLong(plain.size()), 6);
    out.resize(kCczHeader + size);
    // The inflated length covers header and pixels and is stored big-endian: a 2 by 2 picture
    // gives 52 + 16 = 68, the bytes 0, 0, 0, 68.
    const uint32_t length = uint32_t(plain.size());
    const char ccz[kCczHeader] = {'C',
                                  'C',
                                  'Z',
                                  '!',
                                  0,
                                  0,
                                  0,
                                  2,
                                  0,
                                  0,
                                  0,
                                  0,
                                  char(length >> 24),
                                  char(length >> 16),
                                  char(length >> 8),
                                  char(length)};
    std::memcpy(out.data(), ccz, kCczHeader);
    return out;
}

}  // namespace engine
