// One platform of the colour game: a stone slab standing on the screen's bottom with its left
// end at its x, and up to four enemies on its top. Each frame it judges the hero against
// itself and its enemies: landing, hitting its side, running off its end, meeting an enemy.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class NineSliceSprite;
}
class NIEnemy;
class NIRole;

class NIStick : public engine::Node {
public:
    static constexpr int kMaxEnemies = 4;
    static constexpr float kEnemySpacing = 540;
    static constexpr float kPassMargin = 30;  // how far a weaker enemy may get under the hero

    static NIStick* create() { return engine::create<NIStick>(); }
    using Node::init;
    bool init();

    virtual engine::Size getSize() const { return size_; }
    int getEnemyCount() const { return enemyCount_; }
    /// From the world origin, of its size.
    engine::Rect getWorldBoundBox() const;
    /// The four enemies, used or not; the enemies' node holds hit flashes too.
    const std::vector<NIEnemy*>& getEnemies() const { return enemies_; }

    void resetStatus(engine::Size size, int count);
    void refreshStatus();
    void resetEnemyStatus();
    /// Takes the enemies out of the round.
    void disableForAllEnemyies();
    void update(float dt) override;
    void runEnemys() {}

private:
    void judgeJump(NIRole* hero, const engine::Rect& box, const engine::Rect& heroBox);
    void judgeEnemies(NIRole* hero, const engine::Rect& heroBox);
    void meet(NIRole* hero, NIEnemy* enemy, const engine::Rect& enemyBox);

    engine::Size size_;
    int enemyCount_ = 0;
    engine::Rect lastBox_;
    engine::NineSliceSprite* ground_ = nullptr;  // a child
    engine::Node* enemyNode_ = nullptr;          // a child
    std::vector<NIEnemy*> enemies_;              // children of the enemies' node
};
