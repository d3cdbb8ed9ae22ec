// The staircase: pooled cubes by index, made ahead of the hero from the path and the type
// generator, each drawn beneath the ones before it, marked as the landing target and given
// back to the pool once far below the screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TTCubeTypeGenerator.h"
#include "engine/scene/Node.h"

class TTCubeGroup : public engine::Node {
public:
    static TTCubeGroup* create() { return engine::create<TTCubeGroup>(); }
    bool init();

    static constexpr int kFirstZ = 2147483646;

    void addCubeSprites(int count);
    TTCubeSprite* getCubeSprite(int index) const;
    TTCubeType getCubeType(int index) const;
    /// Every earlier target not landed on looks plain again; `from` to `to` look marked.
    void signStepCubes(int from, int to);
    /// Gives the lowest cube back to the pool once it lies two screens below the bottom.
    void checkAndAdjustCubeGroup();
    void adjustCubesToNormal(int from, int to);
    void adjustSingleCubeToNormal(int index);
    /// Called for each exchanged path point; the cubes stay as they are.
    void exchangeCubeSprite(int) {}

    /// The first cube from `from` to `to` whose x is at least the hero's, else cube `to`.
    TTCubeSprite* getClosestCubeSprite(int from, int to) const;
    int getCubeSpritesNumber() const { return int(children().size()); }

    TTCubeTypeGenerator* getCubeTypeGenerator() const { return generator_.get(); }
    int getCubeCount() const { return count_; }
    bool hasCubeSprite(int index) const { return cubes_.count(index) != 0; }
    int getLowestIndex() const { return cubes_.empty() ? count_ : cubes_.begin()->first; }

private:
    void addCubeSpriteToGroup();
    void freeCube(int index);

    int count_ = 0;
    int nextZ_ = kFirstZ;
    std::map<int, TTCubeSprite*> cubes_;  // children of the group
    std::vector<engine::Ref<TTCubeSprite>> marked_;
    std::unique_ptr<TTCubeTypeGenerator> generator_;
};
