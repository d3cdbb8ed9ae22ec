// The cubes of the manual Ladder that crumble behind the hero, oldest first, one every
// 0.275 s after a head start; a hero still standing on one falls with it.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Node.h"

class LACubeSprite;

class LADropCubeQueue : public engine::Node {
public:
    static LADropCubeQueue* create() { return engine::create<LADropCubeQueue>(); }
    bool init() { return true; }

    static constexpr float kHeadStart = 1.25f;
    static constexpr float kInterval = 0.275f;
    static constexpr float kDropTime = 0.75f;

    virtual bool getDropingCube() const { return dropping_; }

    /// The cube is queued with its row, so that a cube recycled to another row meanwhile is
    /// passed over.
    void pushCubeSprite(LACubeSprite* cube);
    void clearCubeSprites() { cubes_.clear(); }
    void startDropCubeSprites();
    void stopDropCubeSprites();
    void updateDropCubeSprite(float dt);
    static void dropObject(engine::Node* node, std::function<void()> done);

    size_t size() const { return cubes_.size(); }

private:
    struct Entry {
        engine::Ref<LACubeSprite> cube;
        int row;
    };
    std::deque<Entry> cubes_;
    bool dropping_ = false;
};
