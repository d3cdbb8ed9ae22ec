// A cell of CrossGrids: one of the nine of its row. A sliding row's cells travel as one
// belt: a cell that passes one cell width beyond the last column comes back one cell width
// inside the first, out of sight, and may bring a prop with it.
#pragma once

#include <functional>

#include "Classes/scene/CrossGrids/CG2PropSprite.h"
#include "Classes/scene/SceneBase/GLDirection.h"
#include "Classes/scene/SceneBase/GLPos.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class CG2GridGroup;

class CG2GridSprite : public GLSPrite {
public:
    /// Runs on every return with the cell and whether its row slides left.
    using WrapCallback = std::function<void(CG2GridSprite*, bool)>;

    static constexpr float kPictureScale = 0.5f;  // x the unit

    static CG2GridSprite* create() { return engine::create<CG2GridSprite>(); }
    bool init();

    virtual GLPos getPos() const { return pos_; }
    virtual void setPos(GLPos pos) { pos_ = pos; }
    virtual CG2PropSprite* getPropSprite() const { return prop_; }
    virtual void setPropSprite(CG2PropSprite* prop) { prop_ = prop; }

    bool getSlidesLeft() const { return left_; }
    float getSpeed() const { return speed_; }

    /// Starts the endless belt: out past the end, back in at the start, home again.
    void runLevelRepeat(bool left, float speed, WrapCallback callback);
    /// A chicken, a bone or a hopping monster on the middle of the cell.
    void addPropWithType(CG2PropType type);
    void removePropSprite();
    /// Where the cell will be in `t` seconds, unless it comes back before.
    engine::Vec2 getFuturePosition(float t) const;
    /// Left and right: the neighbour in the row, round the belt; otherwise the nearest cell
    /// of the row above.
    CG2GridSprite* getNearGridSprite(GLDirection direction) const;

private:
    /// The group of the rows: the parent, or the game's for a cell that has left.
    const CG2GridGroup* group() const;
    /// The cell has come back: it loses its prop and may get a new one.
    void wrap();

    GLPos pos_;
    engine::Ref<CG2PropSprite> prop_;  // a child of the cell while it shows
    bool left_ = false;
    float speed_ = 0;
    WrapCallback wrap_;
};
