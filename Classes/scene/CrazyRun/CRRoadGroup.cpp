/*
 * Keeps the corridor going as a queue of child nodes. Each frame shows or hides the pieces by
 * their place on screen, and a piece that has been seen and then leaves takes one more from the
 * manager's chain.
 */
#include "Classes/scene/CrazyRun/CRRoadGroup.h"

#include "Classes/scene/CrazyRun/CRRoadNode.h"

bool CRRoadGroup::init() {
    roadCount_ = 0;
    for (int i = 0; i < kFirstRoads; ++i) {
        addRoad();
    }
    return true;
}

void CRRoadGroup::addRoad() {
    CRRoadNode* road = CRRoadNode::create(CRRoadManager::getInstance()->addRandPoints());
    addChild(road);
    road->setRoadIndex(roadCount_);
    if (isRunning()) {
        road->start();
    }
    ++roadCount_;
}

void CRRoadGroup::startGame() {
    scheduleUpdate();
    for (engine::Node* child : children()) {
        static_cast<CRRoadNode*>(child)->start();
    }
}

void CRRoadGroup::stopGame() {
    unscheduleUpdate();
}

CRRoadNode* CRRoadGroup::getRoad(size_t index) const {
    return index < children().size() ? static_cast<CRRoadNode*>(children()[index]) : nullptr;
}

void CRRoadGroup::update(float) {
    // A copy, because addRoad appends a child during the loop.
    const std::vector<engine::Node*> roads = children();
    for (engine::Node* child : roads) {
        auto* road = static_cast<CRRoadNode*>(child);
        if (road->isInScreen()) {
            road->setVisited(true);
            road->setVisible(true);
            continue;
        }
        road->setVisible(false);
        // Pieces still ahead are off screen too, hence the visited flag; without the leaved flag,
        // a passed piece would add a road in every frame.
        if (road->getVisited() && !road->getLeaved()) {
            road->setLeaved(true);
            addRoad();
        }
    }
    if (roads.size() > size_t(kMaxRoads)) {
        removeChild(roads.front());
    }
}
