// The eight rings of the Orbitum game, centred on the screen, 100 apart. A ring that has
// shrunk away is reset as the new outermost ring and may carry a tool.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class OBCircleSprite;

class OBCircleNode : public GLNode {
public:
    static constexpr int kRingCount = 8;
    static constexpr float kSpacing = 100;
    static constexpr float kFirstRadius = 60;
    static constexpr int kLeadRing = 4;

    static OBCircleNode* create() { return engine::create<OBCircleNode>(); }
    bool init();

    /// Rings do their own shrinking; nothing is left to start.
    void start() {}
    void resetCircleSprite(OBCircleSprite* ring);
    /// The next ring outward.
    OBCircleSprite* getNextCircleSprite(OBCircleSprite* ring) const;
    OBCircleSprite* getCircleSpriteForLeadAtFirst() const;
    /// The largest ring that is not red, or null (with an assertion line) when there is none.
    OBCircleSprite* getSaveOutermostCircleSprite() const;

    OBCircleSprite* getRing(int index) const;
    int getResetCount() const { return resets_; }
    OBCircleSprite* getLastReset() const { return last_; }

private:
    int resets_ = 0;
    OBCircleSprite* last_ = nullptr;  // a child
};
