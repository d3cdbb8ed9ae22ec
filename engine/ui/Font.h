// TrueType fonts, opened once per file and size, measuring and rendering lines of UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Font {
public:
    /// A font on the search paths; null (with an error line, once) when it cannot be read.
    static Font* get(const std::string& file, int size);
    /// The first readable font of the system.
    static Font* system(int size);

    int width(const std::string& line) const;
    int lineHeight() const;
    /// The height of one rendered line of glyphs, from the highest ascender to the lowest
    /// descender: taller than a line skip that was set smaller than the font.
    int glyphHeight() const;
    /// The height of `count` lines `lineSkip` pixels apart, the last one's glyphs whole.
    int textHeight(int count, int lineSkip) const;
    /// White text on transparent, premultiplied, with `margin` clear pixels on every side;
    /// with an outline width, the glyphs' outline of that width instead of the glyphs. Lines
    /// are `lineSkip` pixels apart, or the font's own line height when it is 0; the image is
    /// `textHeight` high (plus the margins).
    Image render(const std::vector<std::string>& lines, int width, int align, int margin = 0, int outline = 0,
                 int lineSkip = 0) const;

    struct Impl;
    explicit Font(Impl* impl) : impl_(impl) {}

private:
    Impl* impl_;
};

/// Splits text into lines no wider than `limit` (0: no limit), at spaces and between
/// Chinese characters; explicit line breaks are kept.
std::vector<std::string> wrapText(const std::string& text, int limit, const Font& font);

}  // namespace engine
