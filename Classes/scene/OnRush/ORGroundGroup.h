// The runner's endless floor: tiles in one batch, each 500 wide from x 0 on. Whenever the
// oldest tile not yet seen to leave the screen has left it, one more tile joins the far end.
// Tiles are never removed, so there is no floor left of x 0.
#pragma once

#include <vector>

#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class SpriteBatchNode;
}

class ORGroundGroup : public GLNode {
public:
    static constexpr int kFirstTiles = 100;

    static ORGroundGroup* create() { return engine::create<ORGroundGroup>(); }
    bool init();

    void addNewGroundSprite();
    void update(float dt) override;
    /// Tile `index`; one not made yet logs an assertion line and gives null.
    ORGroundSprite* getGroundSprite(int index) const;

    engine::SpriteBatchNode* getBatch() const { return batch_; }
    int getGroundCount() const { return count_; }
    int getOldestUnchecked() const { return oldest_; }

private:
    engine::SpriteBatchNode* batch_ = nullptr;  // a child
    std::vector<engine::Ref<ORGroundSprite>> tiles_;
    int count_ = 0;
    int oldest_ = 0;
};
