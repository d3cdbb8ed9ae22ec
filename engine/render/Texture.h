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
    /// A texture of a picture made at run time, on the director's display.
    static Texture* createWithImage(const Image& image);
    bool init(Display* display, const Image& image, std::string path);
    /// With a format of its own, whatever the default (text stays RGBA8888).
    bool init(Display* display, const Image& image, std::string path, PixelFormat format);
    /// A texture of the default format whose pixels follow a band of rows at a time, top first
    /// (addRows), until finishRows; it may be drawn only after that.
    bool init(Display* display, int width, int height, std::string path);
    void addRows(const Image& rows);
    void finishRows();
    /// A texture that the display's render target owns.
    bool initBorrowed(TextureId id, int width, int height);
    ~Texture() override;

    TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(float(width_), float(height_)); }
    const std::string& path() const { return path_; }
    PixelFormat format() const { return format_; }
    /// Smooth (linear) filtering, the default, or nearest.
    void setSmooth(bool smooth);
    bool isSmooth() const { return smooth_; }

    /// The format of textures made from now on; the game switches it between atlases.
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat defaultPixelFormat();

private:
    void begin(Display* display, int width, int height, std::string path, PixelFormat format);

    Display* display_ = nullptr;
    TextureId id_ = 0;
    int width_ = 0, height_ = 0;
    std::string path_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool smooth_ = true;
};

/// Textures by full path, loaded once.
class TextureCache {
public:
    static TextureCache& instance();
    /// The texture of a picture file (PNG, JPEG, .pvr, .pvr.ccz); null with an error line.
    /// It loads a band of rows at a time (see TextureLoad).
    Texture* load(const std::string& file);
    Texture* find(const std::string& file) const;
    void add(const std::string& key, Texture* texture);
    void clear();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
