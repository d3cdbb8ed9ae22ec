// One piece of the CrazyRun corridor: its two walls, a holder for pickups, and the flags by
// which the group shows it near the screen and replaces it once it has passed.
#pragma once

#include "Classes/scene/CrazyRun/CRRoadPoint.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
}
class CRRoadLine;

class CRRoadNode : public engine::Node {
public:
    static constexpr int kItemTag = 3;

    static CRRoadNode* create(const CRRoadPoint& point) { return engine::create<CRRoadNode>(point); }
    virtual bool init(const CRRoadPoint& point);
    virtual bool getVisited() const { return visited_; }
    virtual void setVisited(bool visited) { visited_ = visited; }
    virtual bool getLeaved() const { return leaved_; }
    virtual void setLeaved(bool leaved) { leaved_ = leaved; }
    virtual int getRoadIndex() const { return roadIndex_; }
    virtual void setRoadIndex(int index) { roadIndex_ = index; }
    virtual const CRRoadPoint& getRoadPoint() const { return point_; }

    /// A piece has nothing to set going.
    void start() {}
    bool isInScreen() const;
    CRRoadLine* getWallA() const { return wallA_; }
    CRRoadLine* getWallB() const { return wallB_; }

private:
    CRRoadPoint point_;
    bool visited_ = false, leaved_ = false;
    int roadIndex_ = 0;
    // Children of the piece.
    engine::DrawNode* drawNode_ = nullptr;  // empty: the walls draw themselves
    CRRoadLine* wallA_ = nullptr;
    CRRoadLine* wallB_ = nullptr;
    engine::Node* itemHolder_ = nullptr;
};
