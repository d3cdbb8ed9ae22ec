// The tools on the Orbitum rings: each recycled ring may bring one, placed 30 to 150 degrees
// round from the one before.
#pragma once

#include <map>
#include <vector>

#include "Classes/scene/Orbitum/OBToolSprite.h"
#include "Classes/scene/SceneBase/GLNode.h"

class OBCircleSprite;

class OBToolGroup : public GLNode {
public:
    static OBToolGroup* create() { return engine::create<OBToolGroup>(); }
    bool init();

    /// `count` tools spread evenly round the ring.
    void generateNewToolSprite(OBCircleSprite* ring, int count);
    std::vector<OBToolSprite*> getEnemySprites() const;

    int getMadeCount() const { return made_; }
    float getLastAngle() const { return lastAngle_; }
    int getMadeOfType(OBToolType type) const;

private:
    float drawAngle() const;

    int made_ = 0;
    float lastAngle_ = 0;  // radians
    std::map<OBToolType, int> madeByType_;
};
