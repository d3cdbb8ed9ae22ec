// A TrueMan monster: it enters from a spawn slot outside the grid, hops to the centre cell
// along a random staircase towards it, and leaves on the opposite side by the mirror of its
// way in. Landing on the hero, or swapping cells with it, catches the hero.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"
#include "Classes/scene/TrueMan/TMStepInfo.h"

class TMEnemySprite : public GLJumpGridRoleSprite {
public:
    static constexpr int kSlots = 8;

    static TMEnemySprite* create(int slot) { return engine::create<TMEnemySprite>(slot); }
    using GLJumpGridRoleSprite::init;
    bool init(int slot);

    /// The monster's own frames, keeping the scale set once in init.
    void showSpriteFrameWithDirection(GLDirection direction) override;

    /// A path from the slot's side through the centre to the opposite side.
    static std::vector<TMStepInfo> generateStepPaths(int slot);
    /// The starting cell of a slot, for a draw r of the generator.
    static TMStepInfo startStep(int slot, long r);
    /// Depth first towards the centre; the last path that reaches it is kept in `found`.
    static void searchStepPaths(std::vector<TMStepInfo>& path, std::vector<TMStepInfo>& found);

    int getSlot() const { return slot_; }
    const std::vector<TMStepInfo>& getPath() const { return path_; }
    int getIndex() const { return index_; }

    void startJumpToCatchThePlayer();
    void letMeJumpHaHaHa();
    void checkCatchingPlayer();
    void jumpUnitGridEnd();

private:
    int slot_ = 0;
    std::vector<TMStepInfo> path_;
    int index_ = 0;
    engine::Ref<engine::SpriteFrame> up_, down_, right_;
};
