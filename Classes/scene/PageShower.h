// The page dots of a paged screen: one dot per page, the current page's lit.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

class PageShower : public engine::Node {
public:
    static PageShower* create(int count) { return engine::create<PageShower>(count); }
    bool init(int count);

    void showCurPage(int page);

    const std::vector<engine::Ref<engine::Sprite>>& getDots() const { return dots_; }

private:
    std::vector<engine::Ref<engine::Sprite>> dots_;
    int count_ = 0;
};
