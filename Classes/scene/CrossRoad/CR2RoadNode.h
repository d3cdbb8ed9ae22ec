// One road of CrossRoad: n lanes 200 high below the node's y, one crossing car in each,
// dashed lines between the lanes and a bold line at the road's lower edge and at the lower
// edge of the 350-high verge below it.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class CR2CarSprite;

class CR2RoadNode : public engine::Node {
public:
    static constexpr float kLaneHeight = 200;
    static constexpr float kVergeHeight = 350;
    static constexpr int kLineZ = 1;

    static CR2RoadNode* create(int lanes) { return engine::create<CR2RoadNode>(lanes); }
    bool init(int lanes);

    int getLanes() const { return lanes_; }
    /// The bottom of the verge, in the parent's space.
    float getEndPosY() const;
    /// The road's cars, the top lane's first.
    const std::vector<CR2CarSprite*>& getCars() const { return cars_; }
    engine::Node* getCarNode() const { return carNode_; }
    void stopCars();
    /// The cars pass through the hero; contacts find the crash.
    void checkCollision() {}

    engine::Node* getTiedBackground() const { return tiedBackground_; }
    void setTiedBackground(engine::Node* background) { tiedBackground_ = background; }

private:
    void addLine(float y, bool bold);

    int lanes_ = 0;
    engine::Node* carNode_ = nullptr;
    std::vector<CR2CarSprite*> cars_;  // children of the car node
    engine::Node* tiedBackground_ = nullptr;
};
