// Text on screen, anchored at its centre. A TrueType label wraps at spaces and between
// Chinese characters within its width limit and aligns its lines; a character-map label
// draws digits and the like from cells of one picture, and nothing for a character it lacks.
#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
public:
    /// A TrueType font file on the search paths; width 0 means no limit.
    static Label* createWithTTF(const std::string& text, const std::string& font, float size, float width = 0,
                                TextAlign align = TextAlign::Left);
    /// The system's own font (the name is a preference only).
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       float width = 0, TextAlign align = TextAlign::Left);
    /// Cells of `cellWidth` x `cellHeight` in a picture, row by row from its top left, the
    /// first being `first`.
    static Label* createWithCharMap(const std::string& text, const std::string& picture, int cellWidth,
                                    int cellHeight, char first);
    bool init() { return true; }
    /// The second phase of createWithCharMap, for labels of a class of their own.
    bool initWithCharMap(const std::string& text, const std::string& picture, int cellWidth, int cellHeight,
                         char first);
    Label();

    void setString(const std::string& text);
    const std::string& text() const { return text_; }
    void setWidth(float width);
    void setAlignment(TextAlign align);
    /// A TrueType label's outline of `width` units around its glyphs, in its own colour (the
    /// label's colour tints the glyphs alone); the content grows by the width on every side.
    /// A width of 0 removes it.
    void enableOutline(Color4B colour, int width);
    /// The distance from one line's top to the next, in units; 0 keeps the font's own.
    void setLineHeight(float height);
    float lineHeight() const { return lineHeight_; }
    int outlineWidth() const { return outline_; }
    float fontSize() const { return size_; }
    const std::string& font() const { return font_; }

    void draw(Renderer& renderer, const Affine& world) override;

    /// Lines as wrapped, for tests: the text split at spaces and between Chinese characters.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void layout();
    void layoutTrueType();
    void layoutCharMap();
    void drawCharMap(Renderer& renderer, const Affine& world);
    void renderTextures();
    void drawPicture(Renderer& renderer, const Affine& world, Texture* texture, uint32_t rgba);

    std::string text_, font_;
    float size_ = 0, width_ = 0;
    TextAlign align_ = TextAlign::Left;
    bool charMap_ = false;
    Ref<SpriteFrame> cells_;
    int cellWidth_ = 0, cellHeight_ = 0;
    char first_ = '0';
    std::vector<std::string> lines_;
    Ref<Texture> texture_, outlineTexture_;
    Color4B outlineColour_;
    int outline_ = 0, textWidth_ = 0;
    float lineHeight_ = 0;
    float renderedScale_ = 0;
    float overhang_ = 0;  // units of the last line's glyphs below the box  // window pixels per unit that the
                          // textures were drawn for
};

}  // namespace engine
