// A picture on a Chinese device, a black text otherwise.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class LabelSpriteCreator {
public:
    static engine::Node* create(const std::string& image, const std::string& text, float size);
};
