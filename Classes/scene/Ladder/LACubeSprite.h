// One cube of the Ladder's staircase, 150 units wide and anchored at its bottom centre: its
// status (there or a hole), its place in the lattice, the prop it carries and its looks.
#pragma once

#include "Classes/scene/Ladder/LALogicUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class LAPropNode;
class LAPropController;

class LACubeSprite : public GLSPrite {
public:
    static LACubeSprite* create() { return engine::create<LACubeSprite>(); }
    bool init();

    static constexpr float kWidth = 150;
    /// From the cube point down to the cube's bottom edge; the top face lies as far above it.
    static constexpr float kHalfDepth = 86.197914f;
    static constexpr int kFadeTag = 1;

    /// The cube's size; a staircase of other proportions overrides them.
    virtual float getCubeWidth() const { return kWidth; }
    virtual float getHalfDepth() const { return kHalfDepth; }

    virtual LACubeStatus getCubeStatus() const { return status_; }
    virtual int getGlRow() const { return row_; }
    virtual int getColumnIndex() const { return column_; }
    void setGlRow(int row) { row_ = row; }
    void setColumnIndex(int column) { column_ = column; }
    int getTextureVariant() const { return variant_; }

    /// Draws a new texture variant and puts the top face at position.y + kHalfDepth.
    void adjustCubeData(engine::Vec2 position, bool firstRow);
    void setCubeStatus(LACubeStatus status);
    void turnAppear();
    void turnGuided();
    void turnVisited();
    /// The footprint and the bounce of a landing `delay` from now; the leader takes the prop.
    void willBeVisited(bool byLeader, float delay, bool footUnflipped);
    void showFoot(bool unflipped);
    void runFadeOut(uint8_t alpha);
    bool isLeavingScreen() const;

    void removePropSprite();
    bool hasPropSprite() const { return prop_ != nullptr; }
    LAPropNode* getPropSprite() const { return prop_; }
    void resetPropSprite(int row, int column, bool onPath, bool stick);
    void checkAndEatPropSprite();
    void dropToBottom() {}

protected:
    /// The texture variant of a newly placed cube.
    virtual int drawTextureVariant() const;
    /// Decides the props this cube may carry.
    virtual LAPropController* propController() const;

private:
    void showTexture(const char* prefix);
    /// The point on the top face, in the cube's unscaled space.
    engine::Vec2 topPoint() const;

    LACubeStatus status_ = LACubeStatus::Normal;
    int row_ = 0, column_ = 0;
    LAPropNode* prop_ = nullptr;  // a child of the cube
    int variant_ = 1;
};
