// The endless row of thorn pairs of the flying game: 110 pairs, 120 units apart, the front
// one moved behind the last once it is three windows off to the left.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLThornGroup.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteBatchNode;
}

class GLThornList : public engine::Node {
public:
    static constexpr int kGroupCount = 110;
    static constexpr float kSpacing = 120;

    static GLThornList* create(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
        return engine::create<GLThornList>(top, bottom);
    }
    virtual bool init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom);
    void update(float dt) override;

    /// The pair at index i modulo 110.
    GLThornGroup* getThornGroup(int i) const;
    int getPlacedCount() const { return placed_; }
    int getFrontIndex() const { return front_; }

protected:
    /// Puts the group after the last one placed and refreshes it.
    void placeNext(GLThornGroup* group);

    float spacing_ = kSpacing;
    int placed_ = 0;
    int front_ = 0;
    std::vector<engine::Ref<GLThornGroup>> groups_;
};
