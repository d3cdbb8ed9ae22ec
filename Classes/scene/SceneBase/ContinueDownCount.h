// The count-down of the continue offer: 5 to 0, one a second with a tick, then the round ends.
#pragma once

#include "Classes/scene/SceneBase/VKLabel.h"

class ContinueDownCount : public VKLabel {
public:
    static ContinueDownCount* create() { return engine::create<ContinueDownCount>(); }
    bool init();
    ~ContinueDownCount() override;

    static constexpr int kFirstCount = 5;

    /// The last count-down built, while it lives; the offer's buttons stop it.
    static ContinueDownCount* last() { return last_; }
    void stop();
    int getCount() const { return count_; }

private:
    void tick(float);

    static inline ContinueDownCount* last_ = nullptr;
    int count_ = kFirstCount;
};
