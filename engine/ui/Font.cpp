/*
 * Opens fonts through SDL_ttf, measures and renders lines of text with them, and wraps text to a
 * width. Font::get looks in a cache by file and size, then in a record of failures, and only then
 * reads the file. wrapText cuts the text into tokens and fills lines by Font::width; Font::render
 * takes lines already split and never wraps them itself.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

struct Font::Impl {
    std::string bytes;  // the font reads from this for as long as it is open
    TTF_Font* font = nullptr;
};

namespace {

// The map is allocated once and never destroyed, and nothing here erases an entry, so a returned
// Font pointer stays valid until the process ends, without fonts being torn down during static
// destruction.
std::map<std::pair<std::string, int>, std::unique_ptr<Font>>& fonts() {
    static auto* cache = new std::map<std::pair<std::string, int>, std::unique_ptr<Font>>;
    return *cache;
}

/// The fonts that could not be opened, with the search paths that they were looked for on:
/// once the paths change, they are looked for again.
std::map<std::pair<std::string, int>, std::vector<std::string>>& misses() {
    static auto* missed = new std::map<std::pair<std::string, int>, std::vector<std::string>>;
    return *missed;
}

Font* open(const std::string& path, const std::string& bytes, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return nullptr;
    }
    auto* impl = new Font::Impl{bytes, nullptr};
    // SDL does not copy this memory, so the stream is opened on the Impl's own copy of the bytes,
    // not on the caller's. The 1 passed below makes SDL_ttf close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(impl->bytes.data(), int(impl->bytes.size()));
    impl->font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!impl->font) {
        delete impl;
        return nullptr;
    }
    auto& slot = fonts()[{path, size}];
    slot = std::make_unique<Font>(impl);
    return slot.get();
}

}  // namespace

Font* Font::get(const std::string& file, int size) {
    // Raised before the lookup, so sizes of 0 and below share the entry of size 1.
    size = std::max(1, size);
    auto found = fonts().find({file, size});
    if (found != fonts().end()) {
        return found->second.get();
    }
    auto missed = misses().find({file, size});
    // A known failure returns quietly while the search paths are unchanged, which keeps a label
    // that is laid out often from reading the disk and logging each time.
    if (missed != misses().end() && missed->second == files().searchPaths()) {
        return nullptr;
    }
    auto bytes = files().read(file);
    Font* font = bytes ? open(file, *bytes, size) : nullptr;
    if (font) {
        misses().erase({file, size});
    } else {
        logError("cannot read font: {}", file);
        misses()[{file, size}] = files().searchPaths();
    }
    return font;
}

Font* Font::system(int size) {
    static const char* kCandidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf",
        "/usr/share/fonts/truetype/dosis/Dosis-Regular.ttf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    };
    for (const char* path : kCandidates) {
        // Checking first keeps absent candidates from being logged and recorded as failures by
        // get.
        if (files().exists(path)) {
            return get(path, size);
        }
    }
    return nullptr;
}

int Font::width(const std::string& line) const {
    int w = 0, h = 0;
    if (!line.empty()) {
        TTF_SizeUTF8(impl_->font, line.c_str(), &w, &h);
    }
    return w;
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(impl_->font);
}

int Font::glyphHeight() const {
    return TTF_FontHeight(impl_->font);
}

int Font::textHeight(int count, int lineSkip) const {
    if (count <= 0) {
        return 0;
    }
    // Every line but the last takes one skip. Three lines at a skip of 20 with glyphs 26 high need
    // 2 * 20 + 26 = 66, where three skips would cut off the last descenders.
    return lineSkip * (count - 1) + std::max(lineSkip, glyphHeight());
}

namespace {

// Copies a line's coverage into the image as premultiplied white.
void blit(SDL_Surface* glyphs, Image& image, int left, int top) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return;
    }
    for (int y = 0; y < rgba->h; ++y) {
        int ty = top + y;
        if (ty < 0 || ty >= image.height) {
            continue;
        }
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= image.width) {
                continue;
            }
            uint8_t a = row[x * 4 + 3];
            uint8_t* p = image.at(tx, ty);
            // RGBA32 is R, G, B, A in byte order on every platform, so alpha is the fourth byte.
            // White premultiplied by alpha has four equal bytes. Taking the larger value lets
            // overlapping lines merge instead of the later one's clear pixels erasing the earlier.
            p[0] = p[1] = p[2] = p[3] = std::max(p[3], a);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

Image Font::render(const std::vector<std::string>& lines, int width, int align, int margin, int outline,
                   int lineSkip) const {
    int skip = lineSkip > 0 ? lineSkip : lineHeight();
    Image image{
        std::max(1, width + 2 * margin), std::max(1, textHeight(int(lines.size()), skip) + 2 * margin), {}};
    image.pixels.assign(size_t(image.width) * image.height * 4, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        int plain = this->width(lines[i]);
        // 0 is left, 1 centre and anything else right: a line of 60 in a width of 100 starts at 0,
        // 20 or 40.
        int x0 = align == 0 ? 0 : align == 1 ? (width - plain) / 2 : width - plain;
        // An outlined line comes `outline` pixels larger on every side.
        if (outline > 0) {
            TTF_SetFontOutline(impl_->font, outline);
        }
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(impl_->font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (outline > 0) {
            // The TTF_Font is shared through the cache, so the outline goes back to 0 at once; the
            // next width measured would otherwise include it.
            TTF_SetFontOutline(impl_->font, 0);
        }
        if (!glyphs) {
            continue;
        }
        // Moving back by the outline centres the larger picture on the place of the plain glyphs.
        // A margin smaller than the outline lets blit clip its rim.
        blit(glyphs, image, margin + x0 - outline, margin + int(i) * skip - outline);
        SDL_FreeSurface(glyphs);
    }
    return image;
}

namespace {

/// Chinese, Japanese and Korean characters break anywhere.
bool breaksAnywhere(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

/// The text as tokens: words, single spaces and single wide characters.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence; the next line shortens one that
        // the end of the text cuts off.
        size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        n = std::min(n, text.size() - i);
        uint32_t c = b;
        // Only three-byte sequences are decoded, as the ranges of breaksAnywhere lie among them:
        // E4 B8 AD gives 0x4E2D. Others keep their lead byte as c, which is below those ranges,
        // and so join the current word.
        if (n == 3) {
            c = (b & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
        }
        std::string ch = text.substr(i, n);
        if (ch == " " || ch == "\n" || breaksAnywhere(c)) {
            if (!word.empty()) {
                out.push_back(word), word.clear();
            }
            out.push_back(ch);
        } else {
            word += ch;
        }
        i += n;
    }
    if (!word.empty()) {
        out.push_back(word);
    }
    return out;
}

}  // namespace

// Fills lines greedily, token by token. There is at least one line, even for empty text, and a
// line break at the end adds an empty one. A token wider than the limit is not split: it stands on
// a line of its own.
std::vector<std::string> wrapText(const std::string& text, int limit, const Font& font) {
    std::vector<std::string> lines(1);
    bool wrapped = false;  // the current line began at a wrap, not at a break of the text
    for (const std::string& token : tokens(text)) {
        std::string& line = lines.back();
        if (token == "\n") {
            lines.emplace_back();
            wrapped = false;
        } else if (limit > 0 && !line.empty() && font.width(line + token) > limit) {
            if (token == " ") {
                // The space that overflows is dropped: it ends this line and does not open the
                // next.
                lines.emplace_back();
            } else {
                // Spaces before the wrapped word would count towards the line's width and shift
                // centred or right-aligned text. They go before push_back, which may move the
                // strings and leave `line` dangling.
                while (!line.empty() && line.back() == ' ') {
                    line.pop_back();
                }
                lines.push_back(token);
            }
            wrapped = true;
        } else if (!(token == " " && line.empty() && wrapped)) {
            // A wrapped line starts at its first word; a line after a break keeps its indent.
            line += token;
        }
    }
    return lines;
}

}  // namespace engine
