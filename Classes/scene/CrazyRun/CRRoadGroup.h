// The parent of the CrazyRun corridor's pieces, in the order they were generated: shows the
// pieces near the screen, adds one ahead for each that has passed and drops the oldest.
#pragma once

#include "engine/scene/Node.h"

class CRRoadNode;

class CRRoadGroup : public engine::Node {
public:
    static constexpr int kFirstRoads = 10;
    static constexpr int kMaxRoads = 19;

    static CRRoadGroup* create() { return engine::create<CRRoadGroup>(); }
    bool init();
    void addRoad();
    void startGame();
    void stopGame();
    void update(float dt) override;

    int getRoadCount() const { return roadCount_; }
    CRRoadNode* getRoad(size_t index) const;

private:
    int roadCount_ = 0;
};
