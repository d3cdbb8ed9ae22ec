// A plain dragging carousel of made items; a tap runs the item under the finger.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Classes/view/ScrollNode.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

class VKScrollLayer : public engine::Layer {
public:
    /// Makes item i of count.
    using Maker = std::function<ScrollNode*(int i, int count)>;

    static VKScrollLayer* create(int count, const Maker& make, float gap, float y, int startIndex);
    bool init(int count, const Maker& make, float gap, float y, int startIndex);

    virtual void scrollViewDidScroll() {}
    virtual void scrollViewDidZoom() {}
    void onEnter() override;
    void onExit() override;

private:
    void touchEnded(engine::Touch& touch);

    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::Ref<ScrollNode>> items_;
    engine::Vec2 touchStart_;
    std::shared_ptr<engine::TouchListener> listener_;
};
