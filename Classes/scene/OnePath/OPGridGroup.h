// The OnePath board: a cell for every place of the level, centred on the window, row 0 at the
// bottom and column 0 at the left; the generator's path shows plain, every other cell lit.
#pragma once

#include <array>

#include "Classes/scene/SceneBase/GLPos.h"
#include "engine/scene/Node.h"

class OPGridSprite;

class OPGridGroup : public engine::Node {
public:
    static constexpr int kMaxCells = 15;

    static OPGridGroup* create() { return engine::create<OPGridGroup>(); }
    bool init();

    /// The pitch across and up.
    float getGridLength() const;
    float getGridHeight() const;
    engine::Vec2 getGridPoint(GLPos pos) const;
    OPGridSprite* getGridSprite(GLPos pos) const;

private:
    void initGridSprites();

    engine::Node* batch_ = nullptr;                                        // a child
    std::array<std::array<OPGridSprite*, kMaxCells>, kMaxCells> cells_{};  // in the batch
};
