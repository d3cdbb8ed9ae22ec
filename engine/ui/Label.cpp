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
    label->layout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float size, float width,
                                   TextAlign align) {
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
    if (!cells_) logError("missing picture: {}", picture);
    cellWidth_ = std::max(1, cellWidth);
    cellHeight_ = std::max(1, cellHeight);
    first_ = first;
    text_ = text;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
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

void Label::layoutTrueType() {
    int pixels = int(std::lround(size_));
    Font* font = font_.empty() ? Font::system(pixels) : Font::get(font_, pixels);
    texture_.reset();
    if (!font) {
        lines_ = {text_};
        setContentSize(Size(0, size_));
        return;
    }
    lines_ = wrapText(text_, int(width_), *font);
    int widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, font->width(line));
    int w = width_ > 0 ? int(width_) : widest;
    setContentSize(Size(float(w), float(font->lineHeight() * int(lines_.size()))));
    if (text_.empty()) return;
    Display* display = Director::instance().display();
    if (!display) return;
    Image image = display->needsPixels() ? font->render(lines_, w, int(align_))
                                         : Image{std::max(1, w), font->lineHeight() * int(lines_.size()), {}};
    texture_ = engine::create<Texture>(display, image, std::string{});
}

void Label::layoutCharMap() {
    int known = 0;
    int columns = cells_ ? int(cells_->size().width) / cellWidth_ : 0;
    int rows = cells_ ? int(cells_->size().height) / cellHeight_ : 0;
    for (char c : text_) {
        int index = c - first_;
        if (index >= 0 && index < columns * rows) ++known;
    }
    setContentSize(Size(float(known * cellWidth_), float(cellHeight_)));
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if ((opacity() == 0 && !renderer.drawingMask())) return;
    if (charMap_) return drawCharMap(renderer, world);
    if (!texture_) return;
    Size s = contentSize();
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                       world.apply({0, s.height})};
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    renderer.quad(corners, kUv, texture_->id(), vertexColour());
}

void Label::drawCharMap(Renderer& renderer, const Affine& world) {
    if (!cells_) return;
    Texture* tex = cells_->texture();
    Rect r = cells_->rect();
    int columns = int(r.size.width) / cellWidth_, rows = int(r.size.height) / cellHeight_;
    float tw = float(std::max(1, tex->width())), th = float(std::max(1, tex->height()));
    float x = 0, cw = float(cellWidth_), ch = float(cellHeight_);
    for (char c : text_) {
        int index = c - first_;
        if (index < 0 || index >= columns * rows) continue;  // not in the picture: nothing
        float u0 = (r.minX() + float(index % columns) * cw) / tw,
              v1 = (r.minY() + float(index / columns) * ch) / th;
        float u1 = u0 + cw / tw, v0 = v1 + ch / th;
        Vec2 corners[4] = {world.apply({x, 0}), world.apply({x + cw, 0}), world.apply({x + cw, ch}),
                           world.apply({x, ch})};
        Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        renderer.quad(corners, uv, tex->id(), vertexColour());
        x += cw;
    }
}

}  // namespace engine
