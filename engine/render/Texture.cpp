/*
 * Ties a texture's lifetime to an id on the display. Each init that is given a display goes
 * through begin, which reserves the id; rows then follow through addRows, and finishRows closes
 * the upload. The cache holds references by key and leaves the loading itself to TextureLoad.
 */
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/render/TextureLoad.h"

namespace engine {

namespace {
// Read when a texture is made and copied into its format_, so a later change leaves existing
// textures alone.
PixelFormat defaultFormat = PixelFormat::RGBA8888;
}

void Texture::setDefaultPixelFormat(PixelFormat format) {
    defaultFormat = format;
}

PixelFormat Texture::defaultPixelFormat() {
    return defaultFormat;
}

Texture* Texture::createWithImage(const Image& image) {
    return create<Texture>(Director::instance().display(), image, std::string{});
}

bool Texture::init(Display* display, const Image& image, std::string path) {
    return init(display, image, std::move(path), defaultFormat);
}

bool Texture::init(Display* display, const Image& image, std::string path, PixelFormat format) {
    begin(display, image.width, image.height, std::move(path), format);
    // An image may carry a size without pixels; the texture is then begun and finished with no
    // rows sent.
    if (image.hasPixels()) {
        addRows(image);
    }
    finishRows();
    return true;
}

bool Texture::init(Display* display, int width, int height, std::string path) {
    begin(display, width, height, std::move(path), defaultFormat);
    return true;
}

void Texture::begin(Display* display, int width, int height, std::string path, PixelFormat format) {
    display_ = display;
    width_ = width;
    height_ = height;
    path_ = std::move(path);
    format_ = format;
    // Pictures from files are drawn for the design canvas, which the window shows scaled.
    float shownScale = path_.empty() ? 1.f : Director::instance().pixelsPerUnit();
    if (display_) {
        id_ = display_->beginTexture(width, height, {.format = format_, .shownScale = shownScale});
    }
}

void Texture::addRows(const Image& rows) {
    // Without a display the id stays 0, and the texture merely records its size.
    if (display_ && id_) {
        display_->addTextureRows(id_, rows);
    }
}

void Texture::finishRows() {
    if (display_ && id_) {
        display_->endTexture(id_);
    }
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    if (display_ && id_) {
        display_->setTextureSmooth(id_, smooth);
    }
}

// display_ stays null here, so the destructor does not destroy an id that belongs to the render
// target. For the same reason addRows and setSmooth do not reach the display.
bool Texture::initBorrowed(TextureId id, int width, int height) {
    id_ = id;
    width_ = width;
    height_ = height;
    return true;
}

Texture::~Texture() {
    if (display_ && id_) {
        display_->destroyTexture(id_);
    }
}

TextureCache& TextureCache::instance() {
    // Allocated and never deleted, so no texture is released through the cache during static
    // destruction at exit.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::find(const std::string& file) const {
    auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::add(const std::string& key, Texture* texture) {
    textures_[key] = texture;
}

Texture* TextureCache::load(const std::string& file) {
    return TextureLoad(file).finish();
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace engine
