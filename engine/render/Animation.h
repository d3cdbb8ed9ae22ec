// An animation: frames shown one after another, a fixed delay apart; and the cache of
// named animations.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Holds references to its frames. It keeps no play position, only the frames and their timing,
// which do not change after init().
class Animation : public Object {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops);
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delay() const { return delay_; }
    unsigned loops() const { return loops_; }
    // Covers all loops, not one pass: 4 frames with a delay of 0.5 and 2 loops give 4.
    float duration() const { return delay_ * float(frames_.size()) * float(loops_); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
};

// Adding under a name already taken replaces the earlier animation.
class AnimationCache {
public:
    static AnimationCache& instance();
    void add(const std::string& name, Animation* animation);
    // Null for an unknown name. The pointer is borrowed from the cache's own reference.
    Animation* find(const std::string& name) const;
    void remove(const std::string& name);
    void clear() { animations_.clear(); }

private:
    std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine
