// Which tool a recycled Orbitum ring carries: a thorn two times in three, else a score dot,
// drawn by weight.
#pragma once

#include <vector>

#include "Classes/scene/Orbitum/OBToolSprite.h"

struct OBToolInfo {
    OBToolType type;
    int weight;
    int spare;
};

class OBToolSpriteManager {
public:
    static OBToolSpriteManager* getInstance();

    OBToolType getRandTypeByWeight();
    /// The tool of that kind, its type set; null for an unknown kind.
    OBToolSprite* create(OBToolType type);
    OBToolSprite* createRand(int madeCount);

    const std::vector<OBToolInfo>& getInfos() const { return infos_; }
    int getWeightSum() const { return weightSum_; }
    OBToolType getLastType() const { return lastType_; }

private:
    OBToolSpriteManager();

    std::vector<OBToolInfo> infos_;
    int weightSum_ = 0;
    OBToolType lastType_ = OBToolType::Enemy;
};
