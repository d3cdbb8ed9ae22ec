// The TrueMan floor: 7 x 7 cells centred on the screen, row 0 at the bottom and column 0 at
// the left, one seventh of the window's width apart.
#pragma once

#include <array>

#include "Classes/scene/SceneBase/GLPos.h"
#include "engine/scene/Node.h"

class TMGridSprite;

class TMGridGroup : public engine::Node {
public:
    static constexpr int kSize = 7;
    static constexpr int kCentre = 3;

    static TMGridGroup* create() { return engine::create<TMGridGroup>(); }
    bool init();

    static bool contains(GLPos pos) {
        return pos.row >= 0 && pos.row < kSize && pos.column >= 0 && pos.column < kSize;
    }
    /// The cell of a position on the grid, or null outside it.
    TMGridSprite* getGridSprite(GLPos pos) const;
    /// The pitch of the grid, W / 7.
    static float getGridLength();
    /// The centre of a cell; positions outside the grid continue its lattice.
    static engine::Vec2 getGridPoint(GLPos pos);

private:
    std::array<std::array<TMGridSprite*, kSize>, kSize> cells_{};  // in the batch
};
