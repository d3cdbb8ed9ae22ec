// An empty layer that listens to a text box; it cannot be built (its init fails).
#pragma once

#include "engine/scene/Layer.h"

class CalculateLayer : public engine::Layer {
public:
    bool init() { return false; }

    void editingBegan() {}
    void editingEnded() {}
    void textChanged() {}
    void returnPressed() {}
};
