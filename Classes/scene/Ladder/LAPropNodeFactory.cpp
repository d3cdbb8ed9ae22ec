/*
 * Turns a power-up type into a new node of the matching class and stamps the type on it, through
 * one shared factory object.
 */
#include "Classes/scene/Ladder/LAPropNodeFactory.h"

#include "Classes/scene/Ladder/LAPropNode.h"
#include "engine/core/Log.h"

namespace {

template <class T>
LAPropNode* build() {
    // Returns the base pointer, so that each case below can assign a different class to the same
    // variable.
    return engine::create<T>();
}

}  // namespace

LAPropNodeFactory* LAPropNodeFactory::getInstance() {
    // Built on the first call and kept for the rest of the program.
    static LAPropNodeFactory* instance = new LAPropNodeFactory();
    return instance;
}

LAPropNode* LAPropNodeFactory::createPropNode(LAPropType type) {
    LAPropNode* node = nullptr;
    switch (type) {
        case LAPropType::Coin:
            node = build<LACoinPropNode>();
            break;
        case LAPropType::Role:
            node = build<LARolePropNode>();
            break;
        case LAPropType::Stick:
            node = build<LAStickPropNode>();
            break;
        case LAPropType::RunAuto:
            node = build<LARunAutoPropNode>();
            break;
        case LAPropType::FillAllEmpty:
            node = build<LAFillAllEmptyPropNode>();
            break;
        case LAPropType::TwoStep:
            node = build<LATwoStepPropNode>();
            break;
        case LAPropType::FillNextRow:
            node = build<LAFillNextRowPropNode>();
            break;
        case LAPropType::SlowDown:
            node = build<LASlowDownPropNode>();
            break;
        case LAPropType::SpeedUp:
            node = build<LASpeedUpPropNode>();
            break;
        default:
            // LAPropType::None has no case and ends here too.
            engine::check(false, "no prop node of this type");
            return nullptr;
    }
    if (node) {
        // A node starts out with type None, so without this line getPropType would not tell which
        // case built it.
        node->setPropType(type);
    }
    return node;
}
