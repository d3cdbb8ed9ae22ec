/*
 * Shows text in one of two ways: as pictures rendered from a TrueType font, or as cells cut from a
 * picture of characters. Setters that change the text or its look run layout, which sets the
 * content size and, for TrueType, renders the pictures. Layout measures in design units, while
 * renderTextures works in window pixels and remembers the scale used, so draw can render again
 * when the window's scale changes.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"

namespace engine {

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size, float width,
                            TextAlign align) {
    auto* label = engine::create<Label>();
    label->font_ = font;
    label->size_ = size;
    label->width_ = width;
    label->align_ = align;
    label->text_ = text;
    // The fields are set directly and laid out once, where the setters would render the text anew
    // for each.
    label->layout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float size, float width,
                                   TextAlign align) {
    // The requested name is ignored; an empty font name makes layout use Font::system.
    return createWithTTF(text, {}, size, width, align);
}

Label* Label::createWithCharMap(const std::string& text, const std::string& picture, int cellWidth,
                                int cellHeight, char first) {
    auto* label = new Label;
    label->initWithCharMap(text, picture, cellWidth, cellHeight, first);
    label->autorelease();
    return label;
}

bool Label::initWithCharMap(const std::string& text, const std::string& picture, int cellWidth,
                            int cellHeight, char first) {
    charMap_ = true;
    cells_ = findPicture(picture);
    // Without the picture the label lives on with zero width and draws nothing.
    if (!cells_) {
        logError("missing picture: {}", picture);
    }
    cellWidth_ = std::max(1, cellWidth);
    cellHeight_ = std::max(1, cellHeight);
    first_ = first;
    text_ = text;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    layout();
}

void Label::setWidth(float width) {
    width_ = width;
    layout();
}

void Label::setAlignment(TextAlign align) {
    align_ = align;
    layout();
}

void Label::layout() {
    charMap_ ? layoutCharMap() : layoutTrueType();
}

void Label::enableOutline(Color4B colour, int width) {
    outlineColour_ = colour;
    outline_ = std::max(0, width);
    layout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = std::max(0.0f, height);
    layout();
}

// Lines and sizes come from the font at its design size, so that they are the same in every
// window; the pictures are drawn at the size that they show (see renderTextures).
void Label::layoutTrueType() {
    int pixels = int(std::lround(size_));
    Font* font = font_.empty() ? Font::system(pixels) : Font::get(font_, pixels);
    texture_.reset();
    outlineTexture_.reset();
    // 0 marks that nothing is rendered yet. If renderTextures gives up for want of a display, draw
    // finds the scale differing from this and tries again.
    renderedScale_ = 0;
    textWidth_ = 0;
    overhang_ = 0;
    if (!font) {
        lines_ = {text_};
        setContentSize(Size(0, size_));
        return;
    }
    lines_ = wrapText(text_, int(width_), *font);
    int widest = 0;
    for (const auto& line : lines_) {
        widest = std::max(widest, font->width(line));
    }
    textWidth_ = width_ > 0 ? int(width_) : widest;
    float border = float(2 * outline_);
    float skip = lineHeight_ > 0 ? lineHeight_ : float(font->lineHeight());
    // The outline adds its width on both sides: two lines at a skip of 20 with an outline of 3 are
    // 46 high.
    setContentSize(Size(float(textWidth_) + border, skip * float(lines_.size()) + border));
    renderTextures();
}

// Text is drawn in window pixels, one texel to a pixel: shrunk from a larger picture, it
// would blur or shimmer.
void Label::renderTextures() {
    Display* display = Director::instance().display();
    if (text_.empty() || !display) {
        return;
    }
    // Keeps the unclamped scale, since draw compares it with pixelsPerUnit; a clamped one would
    // never match outside 0.05 to 4 and would render again every frame. It is set before the font
    // is looked up, so a missing font is not retried every frame either.
    renderedScale_ = Director::instance().pixelsPerUnit();
    float scale = std::clamp(renderedScale_, 0.05f, 4.0f);
    int pixels = std::max(1, int(std::lround(size_ * scale)));
    Font* font = font_.empty() ? Font::system(pixels) : Font::get(font_, pixels);
    if (!font) {
        return;
    }
    int width = int(std::ceil(float(textWidth_) * scale));
    // A thin outline never rounds away: a width of 1 at scale 0.3 still gets one pixel.
    int outline = outline_ > 0 ? std::max(1, int(std::lround(float(outline_) * scale))) : 0;
    int skip = lineHeight_ > 0 ? std::max(1, int(std::lround(lineHeight_ * scale))) : font->lineHeight();
    // Both pictures get the outline as their margin, so they have equal size and line up when
    // drawn over the same rectangle. A display that needs no pixels gets the same dimensions
    // without any rendering.
    auto picture = [&](int stroke) {
        if (display->needsPixels()) {
            return font->render(lines_, width, int(align_), outline, stroke, skip);
        }
        return Image{width + 2 * outline, font->textHeight(int(lines_.size()), skip) + 2 * outline, {}};
    };
    // Lines set closer than the font's own height leave the last line's descenders below
    // the label's box; they are drawn there rather than cut off.
    int lines = int(lines_.size());
    // Measured in pixels, stored in label units. Two lines at a skip of 20 with glyphs 26 high
    // need 46 against 40; at scale 2 the 6 extra pixels become 3 units.
    overhang_ = float(std::max(0, font->textHeight(lines, skip) - skip * lines)) / scale;
    texture_ = engine::create<Texture>(display, picture(0), std::string{}, PixelFormat::RGBA8888);
    if (outline > 0) {
        outlineTexture_ =
            engine::create<Texture>(display, picture(outline), std::string{}, PixelFormat::RGBA8888);
    }
}

void Label::layoutCharMap() {
    int known = 0;
    int columns = cells_ ? int(cells_->size().width) / cellWidth_ : 0;
    int rows = cells_ ? int(cells_->size().height) / cellHeight_ : 0;
    for (char c : text_) {
        int index = c - first_;
        // Characters outside the grid take no width, as drawCharMap skips them too. With '0' first
        // and ten cells, "12:5" counts three, since ':' has index 10. Without a picture the grid
        // is empty and nothing counts.
        if (index >= 0 && index < columns * rows) {
            ++known;
        }
    }
    setContentSize(Size(float(known * cellWidth_), float(cellHeight_)));
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0 && !renderer.drawingMask()) {
        return;
    }
    if (charMap_) {
        return drawCharMap(renderer, world);
    }
    if (!text_.empty() && renderedScale_ != Director::instance().pixelsPerUnit()) {
        renderTextures();
    }
    // The outline goes first so that the glyphs cover its inner part. Its own alpha is scaled by
    // the node's opacity: 128 at opacity 128 gives 64.
    if (outlineTexture_) {
        Color3B c{outlineColour_.r, outlineColour_.g, outlineColour_.b};
        drawPicture(renderer, world, outlineTexture_,
                    packColour(c, uint8_t(outlineColour_.a * opacity() / 255)));
    }
    if (texture_) {
        drawPicture(renderer, world, texture_, vertexColour());
    }
}

void Label::drawPicture(Renderer& renderer, const Affine& world, Texture* texture, uint32_t rgba) {
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (overhang_ <= 0) {
        return renderer.rect(world, contentSize(), kUv, texture->id(), rgba);
    }
    // Moves the rectangle down and makes it taller by the same amount, so the top edge stays put:
    // a box 40 high with an overhang of 6 is drawn from -6 to 40.
    Affine lowered = world * Affine{1, 0, 0, 1, 0, -overhang_};
    Size size = contentSize();
    renderer.rect(lowered, Size(size.width, size.height + overhang_), kUv, texture->id(), rgba);
}

void Label::drawCharMap(Renderer& renderer, const Affine& world) {
    if (!cells_) {
        return;
    }
    Texture* tex = cells_->texture();
    Rect r = cells_->rect();
    int columns = int(r.size.width) / cellWidth_, rows = int(r.size.height) / cellHeight_;
    float tw = float(std::max(1, tex->width())), th = float(std::max(1, tex->height()));
    float x = 0, cw = float(cellWidth_), ch = float(cellHeight_);
    for (char c : text_) {
        int index = c - first_;
        if (index < 0 || index >= columns * rows) {
            continue;  // not in the picture: nothing
        }
        // Cells are numbered row by row from the top: with 10 columns, index 23 is row 2, column
        // 3. The range check above also rules out zero columns before this division.
        const int row = index / columns, column = index % columns;
        float u0 = (r.minX() + float(column) * cw) / tw, v1 = (r.minY() + float(row) * ch) / th;
        float u1 = u0 + cw / tw, v0 = v1 + ch / th;
        Vec2 corners[4] = {world.apply({x, 0}), world.apply({x + cw, 0}), world.apply({x + cw, ch}),
                           world.apply({x, ch})};
        Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        renderer.quad(corners, uv, tex->id(), vertexColour());
        x += cw;
    }
}

}  // namespace engine
