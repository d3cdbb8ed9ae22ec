// The decoration of one circle (its rings of turning arcs), and the manager that hands the
// records out for a round and lets them all go when the next round begins.
#pragma once

#include <vector>

#include "engine/core/Object.h"

/// One ring of arcs around a circle.
struct OMDRingRecord {
    float arcAngle = 0;      // radians of each arc
    float turnDuration = 0;  // seconds per full turn
    int arcCount = 0;
    bool clockwise = false;
};

class OMDCircleInfo : public engine::Object {
public:
    static OMDCircleInfo* create() { return engine::create<OMDCircleInfo>(); }
    bool init() { return true; }

    const std::vector<OMDRingRecord>& getRings() const { return rings_; }
    void addRing(const OMDRingRecord& ring) { rings_.push_back(ring); }

private:
    std::vector<OMDRingRecord> rings_;
};

class OMDCircleInfoManager {
public:
    static OMDCircleInfoManager* getInstance();

    /// Lets go of every record handed out so far.
    void refreshForNewGame();
    /// A new, empty record for the circle of that index; it draws one number from the
    /// generator, which would choose its rings.
    OMDCircleInfo* getCircleInfo(int index);
    size_t size() const { return infos_.size(); }

private:
    OMDCircleInfoManager() = default;

    std::vector<engine::Ref<OMDCircleInfo>> infos_;
};
