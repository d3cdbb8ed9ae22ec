// The frame of a cache for views prepared ahead of showing them: it holds one engine
// object, none yet, and loads nothing.
#pragma once

#include "engine/core/Object.h"

class ViewCacheManager {
public:
    void load() {}
    engine::Object* cached() const { return cached_; }

private:
    engine::Ref<engine::Object> cached_;  // released with the manager
};
