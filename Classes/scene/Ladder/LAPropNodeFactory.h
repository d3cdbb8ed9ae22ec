// Builds the node of a Ladder power-up from its type.
#pragma once

#include "Classes/scene/Ladder/LAPropController.h"

class LAPropNode;

class LAPropNodeFactory {
public:
    static LAPropNodeFactory* getInstance();

    /// An autoreleased node of that type, or null (with an assertion line) for a type
    /// that has no node.
    LAPropNode* createPropNode(LAPropType type);

private:
    LAPropNodeFactory() = default;
};
