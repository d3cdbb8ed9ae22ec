/*
 * Builds a level's tiles from its data and tells when the level is done. Holes are dug first, then
 * each remaining cell gets a tile, held both as a child and in cubes_, where null means no tile. A
 * visit lights one tile and then counts the dark ones; when none is left, the game layer is told
 * to move on.
 */
#include "Classes/scene/FillAll/FACubeGroup.h"

#include <cstdlib>

#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kWholeWidthScale = 3.8f;
constexpr float kColumnStep = 250, kRowStep = 200;
constexpr float kDisappearTime = 0.2f;

}  // namespace

bool FACubeGroup::init(int level) {
    data_ = FACubeLevelManager::getInstance()->getCubeLevel(level);
    // Dividing by the columns keeps the grid 950 wide: 4 columns give scale 0.95 and a step of
    // 237.5, 8 columns give 0.475 and 118.75.
    cubeScale_ = kWholeWidthScale / float(data_.columns);
    digHoles();
    for (int row = 0; row < data_.rows && row < kMaxCells; ++row) {
        for (int column = 0; column < data_.columns && column < kMaxCells; ++column) {
            if (holes_[row][column]) {
                continue;
            }
            FACubeSprite* cube = FACubeSprite::create();
            cube->setScale(cubeScale_);
            cube->setRestPosition(getCubePoint(row, column));
            addChild(cube);
            cubes_[row][column] = cube;
        }
    }
    return true;
}

void FACubeGroup::digHoles() {
    int holes = data_.holes;
    // A cell drawn twice counts once, so the level must have at least as many cells as holes.
    while (holes > 0) {
        long r1 = lrand48(), r2 = lrand48();
        bool& hole = holes_[r1 % data_.rows][r2 % data_.columns];
        if (!hole) {
            hole = true;
            --holes;
        }
    }
}

engine::Vec2 FACubeGroup::getCubePoint(int row, int column) const {
    engine::Size window = engine::director().visibleSize();
    float sx = cubeScale_ * kColumnStep, sy = cubeScale_ * kRowStep;
    // The middle of the grid falls on the middle of the window: on a 1080 window the centres of 4
    // columns run from 183.75 to 896.25.
    return {window.width / 2 - float(data_.columns - 1) / 2 * sx + sx * float(column),
            window.height / 2 - float(data_.rows - 1) / 2 * sy + sy * float(row)};
}

FACubeSprite* FACubeGroup::getCube(GLPos pos) const {
    if (pos.row < 0 || pos.column < 0 || pos.row >= data_.rows || pos.column >= data_.columns ||
        pos.row >= kMaxCells || pos.column >= kMaxCells) {
        return nullptr;
    }
    return cubes_[pos.row][pos.column];
}

void FACubeGroup::visitCubeWithPos(GLPos pos) {
    FACubeSprite* cube = getCube(pos);
    if (!engine::check(cube != nullptr, "visitCubeWithPos")) {
        return;
    }
    cube->visit();
    checkCompleted();
}

int FACubeGroup::countUnvisited() const {
    int count = 0;
    for (const auto& row : cubes_) {
        for (FACubeSprite* cube : row) {
            // Holes and the array's spare cells are null and add nothing to the count.
            count += cube && !cube->getVisited() ? 1 : 0;
        }
    }
    return count;
}

void FACubeGroup::checkCompleted() {
    if (countUnvisited() == 0 && FillAllGameLayerBase::instance) {
        FillAllGameLayerBase::instance->gotoNewLevel();
    }
}

void FACubeGroup::makeAllCubesDisappear() {
    for (const auto& row : cubes_) {
        for (FACubeSprite* cube : row) {
            if (cube) {
                // The tiles only turn transparent here; they stay children and stay in cubes_.
                cube->run(engine::fadeOut(kDisappearTime));
            }
        }
    }
}
