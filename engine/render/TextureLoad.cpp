/*
 * Turns a picture file into a cached texture. The constructor tries the cache with the name as
 * given; otherwise finish calls open, which resolves the path and either ends the load at once or
 * leaves a reader and an empty texture for the band loop. Each way out passes through end, which
 * sets finished_.
 */
#include "engine/render/TextureLoad.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Pixels of a band: a quarter of a megabyte of RGBA, small beside a frame's work.
constexpr size_t kBandPixels = size_t(1) << 16;
}  // namespace

TextureLoad::TextureLoad(const std::string& file) : file_(file) {
    if (Texture* known = TextureCache::instance().find(file)) {
        end(known, false);
    }
}

TextureLoad::~TextureLoad() = default;

void TextureLoad::open() {
    path_ = files().fullPath(file_);
    if (path_.empty()) {
        logError("picture not found: {}", file_);
        return end(nullptr, false);
    }
    // Two names can resolve to one file, so the cache is asked again by full path before anything
    // is read.
    if (Texture* known = TextureCache::instance().find(path_)) {
        return end(known, false);
    }
    auto bytes = files().read(path_);
    if (!bytes) {
        return end(nullptr, false);
    }
    Display* display = Director::instance().display();
    if (!display || !display->needsPixels()) {
        auto size = readImageSize(*bytes, path_);
        return end(size ? create<Texture>(display, *size, path_) : nullptr, true);
    }
    reader_ = ImageReader::open(std::move(*bytes), path_);
    if (!reader_) {
        return end(nullptr, false);
    }
    texture_ = create<Texture>(display, reader_->width(), reader_->height(), path_);
}

Texture* TextureLoad::finish() {
    if (!finished_) {
        open();
    }
    // A width of 2048 gives bands of 32 rows; a picture wider than 65536 still advances one row at
    // a time.
    const int bandRows = std::max(1, int(kBandPixels / size_t(std::max(reader_ ? reader_->width() : 1, 1))));
    while (!finished_) {
        auto band = reader_->next(bandRows);
        if (!band) {
            // A band that fails drops the partly filled texture, which has not reached the cache
            // yet.
            texture_ = nullptr;
            end(nullptr, false);
            break;
        }
        texture_->addRows(*band);
        if (reader_->rowsLeft() == 0) {
            texture_->finishRows();
            end(texture_.get(), true);
        }
    }
    return texture_.get();
}

void TextureLoad::end(Texture* texture, bool fresh) {
    reader_.reset();
    texture_ = texture;
    finished_ = true;
    if (texture && fresh) {
        // Stored under both names, so a later request by either is met without reading the file.
        TextureCache::instance().add(file_, texture);
        TextureCache::instance().add(path_, texture);
    }
}

}  // namespace engine
