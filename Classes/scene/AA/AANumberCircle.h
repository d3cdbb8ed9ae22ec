// A disc outline cut into N equal sectors by lines from its centre, each sector labelled with
// its number, 1 to N. Sector 1 points straight up when the disc is not turned and the numbers
// grow counter-clockwise. It draws and labels; the games give it meaning.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class AANumberCircle : public engine::Node {
public:
    static AANumberCircle* create(int count, float radius) {
        return engine::create<AANumberCircle>(count, radius);
    }
    using Node::init;
    bool init(int count, float radius);

    virtual float getCircleRadius() const { return radius_; }

    /// A number with its top pointing away from the centre, for a label in the direction
    /// `angle` (radians), appended to the labels.
    void addNumberLabel(int number, engine::Vec2 position, float angle, float height);
    /// The label at that index blinks for ever.
    void shakeNumber(int index);

    /// Label k - 1 shows k.
    VKLabel* getNumberLabel(int index) const { return labels_[size_t(index)].get(); }
    int getNumberCount() const { return int(labels_.size()); }
    engine::Node* getOutline() const { return outline_; }
    const std::vector<engine::Node*>& getDividers() const { return dividers_; }

private:
    void addSectors(int count);

    float radius_ = 0;
    engine::Node* outline_ = nullptr;      // a child
    std::vector<engine::Node*> dividers_;  // children
    std::vector<engine::Ref<VKLabel>> labels_;
};
