// The language that the game's texts are chosen in: Chinese on a Chinese device, else English.
#pragma once

#include <string_view>

#include "engine/core/Director.h"

using Language = engine::Language;

/// The device language, as the engine reports it; asked when a text is built.
Language deviceLanguage();

/// One of two texts by language.
constexpr std::string_view inLanguage(Language language, std::string_view english, std::string_view chinese) {
    return language == Language::Chinese ? chinese : english;
}
