// The Ladder's staircase: thirty rows of cubes kept in a ring, the guided path that a hero can
// always take, and the making of each new row (its holes and its one prop place) as the
// lowest row leaves the screen.
#pragma once

#include <array>
#include <vector>

#include "Classes/scene/Ladder/LALogicUtil.h"
#include "engine/scene/Node.h"

class LACubeSprite;

class LACubeGroup : public engine::Node {
public:
    static LACubeGroup* create() { return engine::create<LACubeGroup>(); }
    bool init();

    /// The geometry this staircase is laid out by.
    virtual const LALogicUtil& logic() const { return *LALogicUtil::getInstance(); }

    static constexpr int kRingRows = 30;
    static constexpr int kMaxColumns = 10;

    /// Builds rows 0 to 29.
    void initCubeArray();
    void generateCubeSprite(int row, int column);
    LACubeSprite* getCubeSprite(int row, int column) const;
    LACubeSprite* getCubeSprite(const LAPathData& data) const { return getCubeSprite(data.row, data.column); }
    int getFirstGlRow() const;
    /// The newest generated row.
    int getLastGlRow() const { return int(guidedPath_.size()) - 1; }
    const LAPathData& getGuidedPathData(int row) const { return guidedPath_[size_t(row)]; }
    bool isEmptyCube(const LAPathData& data) const;
    /// Recycles the lowest row once it has left the screen; at most one row a frame.
    void checkAndAdjustionCubesData();

    void enNormalRowCubes(int row);
    void enGuidedPathCube(int row);
    void enAppearRowCubes(int row, bool animated);
    void filledRowCubes(int row);
    bool shouldShowStick(const LAPathData&) const { return false; }

protected:
    virtual LACubeSprite* createCubeSprite() const;
    /// The guided path's cube of the next row, from the newest one.
    virtual LAPathData nextGuidedStep();
    /// The status drawn for a cube off the guided path.
    virtual LACubeStatus randomStatus(int row, int column) const;
    /// Holes a row may have at most.
    virtual int getMaxHoles() const { return kMaxColumns; }
    const LAPathData& lastGuidedPathData() const { return guidedPath_.back(); }

private:
    void adjustRowCubesPosition(int row);
    void adjustLastPathDataAndCubeStatus(int row);
    void setRowStatuses(int row, int pathColumn);
    void dealWithActiveProps(int row);
    void adjustRowCubeProps(int row, int pathColumn, int ringRow);
    int nextZOrder() { return zOrder_--; }

    std::array<std::array<LACubeSprite*, kMaxColumns>, kRingRows> cubes_{};  // children
    std::vector<LAPathData> guidedPath_;
    int zOrder_ = 2147483646;
    int runLength_ = 0;
};
