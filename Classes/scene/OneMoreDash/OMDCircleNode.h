// One circle of OneMoreDash: a hand-drawn ring with a round body of the same radius, the
// next circle up, whether the player has reached it, and the turning arcs around it that
// its record asks for.
#pragma once

#include <vector>

#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/SceneBase/GLNode.h"

class OMDArcNode;

class OMDCircleNode : public GLNode {
public:
    static constexpr int kCircleTag = 6;
    static constexpr float kMaxRadius = 300;

    static OMDCircleNode* create(OMDCircleInfo* info, int index) {
        return engine::create<OMDCircleNode>(info, index);
    }
    using GLNode::init;
    bool init(OMDCircleInfo* info, int index);

    virtual OMDCircleNode* getNextCircleNode() const { return next_; }
    virtual void setNextCircleNode(OMDCircleNode* next) { next_ = next; }
    virtual bool getVisited() const { return visited_; }
    virtual void setVisited(bool visited) { visited_ = visited; }
    virtual float getCircleRadius() const { return radius_; }

    /// The smallest radius that the circle of this index may draw.
    static float minRadius(int index);
    /// Marks it visited and takes its rings away.
    void playerComeToMe();
    OMDCircleInfo* getCircleInfo() const { return info_; }
    const std::vector<OMDArcNode*>& getRingNodes() const { return rings_; }

private:
    void initStatus();

    engine::Ref<OMDCircleInfo> info_;
    bool visited_ = false;
    OMDCircleNode* next_ = nullptr;   // newer, so it outlives this one in the group
    std::vector<OMDArcNode*> rings_;  // children of this node
    engine::Node* outline_ = nullptr;
    float radius_ = 0;
};
