// Deals the Relay obstacles: a weighted draw over the kinds that may come so far, never the
// same kind twice in a row. It lives for the whole run, so the last kind carries over from
// one game to the next.
#pragma once

#include <vector>

#include "Classes/scene/Relay/RGBricksBaseNode.h"

struct RGBricksInfo {
    RGBricksType type;
    int weight;
    int minCount;  // obstacles made before this kind may come
};

class RGBricksManager {
public:
    static RGBricksManager* getInstance();

    /// The obstacle of that kind; null, with an assertion line, for any other number.
    RGBricksBaseNode* create(RGBricksType type);
    RGBricksType getRandTypeByWeight() const;
    const RGBricksInfo* getBricksInfo(RGBricksType type) const;
    /// A kind that may come after `count` obstacles and differs from the last one dealt.
    RGBricksBaseNode* createRand(int count);

    RGBricksType getLastType() const { return lastType_; }
    const std::vector<RGBricksInfo>& getInfos() const { return infos_; }

private:
    RGBricksManager();

    std::vector<RGBricksInfo> infos_;
    RGBricksType lastType_ = RGBricksType::None;
};
