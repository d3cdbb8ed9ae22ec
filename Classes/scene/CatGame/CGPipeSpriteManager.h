// The CatGame generator: the order of tube kinds, reshuffled in three bands at the start of
// every cycle of twenty tubes, and the game speed that rises with each cycle.
#pragma once

#include <vector>

class CGPipeSprite;

struct CGPipeInfo {
    int kind = 0;
    int weight = 0;
    int unused = 0;
};

class CGPipeSpriteManager {
public:
    static CGPipeSpriteManager* getInstance();

    /// The tube of that kind, or null (with an error line) for an unknown kind.
    CGPipeSprite* create(int kind);
    /// The tube for number `n` (from 1) of the game; also sets the game speed at a cycle's start.
    CGPipeSprite* createRand(int n);
    void refreshData();
    int getRandTypeByWeight();
    /// The game speed for tube number `n`'s cycle.
    static float timeScaleFor(int n);
    const std::vector<CGPipeInfo>& getInfos() const { return infos_; }

private:
    CGPipeSpriteManager();

    std::vector<CGPipeInfo> infos_;
    int weightSum_ = 0;
    int lastKind_ = -1;
};
