// A texture the display holds, with its size in pixels. The headless display needs no
// pixels, so a texture may be known by its size alone until a screenshot asks for them.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Display.h"

namespace engine {

class Texture : public Object {
public:
    bool init(Display* display, const Image& image, std::string path);
    /// A texture that the display's render target owns.
    bool initBorrowed(TextureId id, int width, int height);
    ~Texture() override;

    TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(float(width_), float(height_)); }
    const std::string& path() const { return path_; }

private:
    Display* display_ = nullptr;
    TextureId id_ = 0;
    int width_ = 0, height_ = 0;
    std::string path_;
};

/// Textures by full path, loaded once.
class TextureCache {
public:
    static TextureCache& instance();
    /// The texture of a picture file (PNG, JPEG, .pvr, .pvr.ccz); null with an error line.
    Texture* load(const std::string& file);
    Texture* find(const std::string& file) const;
    void add(const std::string& key, Texture* texture);
    void clear();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
