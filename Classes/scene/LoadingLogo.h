// The loading screen's progress display: one of fifteen pictures that fill as the shared
// resources load, with the percentage in digits above it.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class VKLabel;

class LoadingLogo : public engine::Node {
public:
    static LoadingLogo* create(int totalWeight) { return engine::create<LoadingLogo>(totalWeight); }
    bool init(int totalWeight);

    /// Advances the display by n of the total weight; it never passes 100 %.
    void addWeight(int n);

    int getWeightReached() const { return weightReached_; }

private:
    int totalWeight_ = 1;
    int weightReached_ = 0;
    int pictureCount_ = 15;
    engine::Sprite* picture_ = nullptr;  // children of this node
    VKLabel* percent_ = nullptr;
};
