#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {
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
    display_ = display;
    width_ = image.width;
    height_ = image.height;
    path_ = std::move(path);
    format_ = format;
    // Pictures from files are drawn for the design canvas, which the window shows scaled.
    float shownScale = path_.empty() ? 1.f : Director::instance().pixelsPerUnit();
    if (display_) {
        id_ = display_->createTexture(image, {.format = format_, .shownScale = shownScale});
    }
    return true;
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    if (display_ && id_) {
        display_->setTextureSmooth(id_, smooth);
    }
}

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
    if (Texture* known = find(file)) {
        return known;
    }
    std::string path = files().fullPath(file);
    if (path.empty()) {
        logError("picture not found: {}", file);
        return nullptr;
    }
    if (Texture* known = find(path)) {
        return known;
    }
    auto bytes = files().read(path);
    if (!bytes) {
        return nullptr;
    }
    Display* display = Director::instance().display();
    bool pixels = display && display->needsPixels();
    auto image = pixels ? decodeImage(*bytes, path) : readImageSize(*bytes, path);
    if (!image) {
        return nullptr;
    }
    Texture* texture = create<Texture>(display, *image, path);
    textures_[file] = texture;
    textures_[path] = texture;
    return texture;
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace engine
