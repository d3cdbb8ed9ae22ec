// The TwoThree game: the hero jumps by itself along an endless zig-zag staircase, four cubes
// a jump and a point a cube; a tap cuts the jump short onto the next cube ahead. Thorns kill
// underfoot, tall thorns whenever a short jump passes them, and a spring doubles the next
// jump over them.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class TTCubeGroup;
class TTRoleSprite;
class TTScrollNode;

class TwoThreeGameLayerBase : public GameLayerBase {
public:
    static TwoThreeGameLayerBase* create() { return engine::create<TwoThreeGameLayerBase>(); }
    bool init();
    using GameLayerBase::init;

    /// The running TwoThree layer.
    static TwoThreeGameLayerBase* instance;

    static constexpr int kFirstCubes = 150;
    static constexpr float kTopTimeScale = 1.5f;
    static constexpr float kTimeScaleRamp = 240;  // seconds to reach the top time scale

    virtual TTCubeGroup* getCubeGroup() const { return cubeGroup_; }
    virtual TTRoleSprite* getRoleSprite() const { return role_; }
    virtual TTScrollNode* getScrollParent() const { return scrollNode_; }

    void startGame() override;
    void stopGame() override;
    void continueGame() override;
    void update(float dt) override;
    bool eventTouchBegan(engine::Touch& touch) override;

    /// Keeps a thorn's debris until a revive clears it.
    void keepDebris(engine::Sprite* debris);
    const std::vector<engine::Ref<engine::Sprite>>& getDebris() const { return debris_; }

private:
    TTScrollNode* scrollNode_ = nullptr;  // a child of the layer
    TTCubeGroup* cubeGroup_ = nullptr;    // a child of the scroll node
    TTRoleSprite* role_ = nullptr;        // a child of the scroll node
    std::vector<engine::Ref<engine::Sprite>> debris_;
};
