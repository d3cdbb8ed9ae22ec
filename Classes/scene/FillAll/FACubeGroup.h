// One FillAll level's grid of tiles, centred on the screen: row 0 at the bottom, column 0 on
// the left. A level is cleared when every tile has been visited.
#pragma once

#include <array>

#include "Classes/scene/FillAll/FACubeLevelManager.h"
#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLPos.h"

class FACubeSprite;

class FACubeGroup : public GLNode {
public:
    static constexpr int kMaxCells = 10;

    static FACubeGroup* create(int level) { return engine::create<FACubeGroup>(level); }
    bool init(int level);

    virtual float getCubeScale() const { return cubeScale_; }
    int getRows() const { return data_.rows; }
    int getColumns() const { return data_.columns; }
    int getMonsters() const { return data_.monsters; }
    float getStepInterval() const { return data_.stepInterval; }

    /// The resting centre of a cell's tile in the group's space.
    engine::Vec2 getCubePoint(int row, int column) const;
    engine::Vec2 getCubePoint(GLPos pos) const { return getCubePoint(pos.row, pos.column); }
    /// The tile of a cell, or null for a hole or a cell outside the grid.
    FACubeSprite* getCube(GLPos pos) const;
    bool isPosActive(GLPos pos) const { return getCube(pos) != nullptr; }
    void visitCubeWithPos(GLPos pos);
    void checkCompleted();
    int countUnvisited() const;
    void makeAllCubesDisappear();

private:
    void digHoles();

    FAData data_;
    float cubeScale_ = 1;
    std::array<std::array<FACubeSprite*, kMaxCells>, kMaxCells> cubes_{};  // children
    std::array<std::array<bool, kMaxCells>, kMaxCells> holes_{};
};
