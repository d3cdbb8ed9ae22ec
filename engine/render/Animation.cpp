/*
 * Builds animations from lists of frames and keeps them by name in one cache that the whole
 * process shares.
 */
#include "engine/render/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    return engine::create<Animation>(frames, delay, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    // Null frames are dropped, so duration() counts only the frames kept.
    for (SpriteFrame* frame : frames) {
        if (frame) {
            frames_.emplace_back(frame);
        }
    }
    delay_ = delay;
    // A request for 0 loops plays once.
    loops_ = loops == 0 ? 1 : loops;
    return true;
}

AnimationCache& AnimationCache::instance() {
    // Allocated once and not deleted, so no destructor releases the animations at exit.
    static AnimationCache* cache = new AnimationCache;
    return *cache;
}

void AnimationCache::add(const std::string& name, Animation* animation) {
    animations_[name] = animation;
}

Animation* AnimationCache::find(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::remove(const std::string& name) {
    animations_.erase(name);
}

}  // namespace engine
