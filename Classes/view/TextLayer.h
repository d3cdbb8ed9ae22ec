// A board that shows one text, and optionally a picture beside it.
#pragma once

#include <string>

#include "Classes/view/BoardBase.h"
#include "engine/ui/Label.h"

class TextLayer : public BoardBase {
public:
    static TextLayer* create(const std::string& text, const std::string& image = {});
    bool init(const std::string& text, const std::string& image);

private:
    engine::Label* label_ = nullptr;
};
