// The screens' texts: TrueType labels in the device language's font and the ink colour.
#pragma once

#include <string>

#include "engine/ui/Label.h"

/// A text in "cn_content.ttf" on a Chinese device, else "en_content.ttf"; `width` 0 never wraps.
engine::Label* createScreenText(const std::string& text, float size, float width = 0,
                                engine::TextAlign align = engine::TextAlign::Left);

/// The dark grey of the screens' texts.
inline constexpr engine::Color3B kInkColour{46, 46, 46};
