/*
 * Lays the middle tile and then works outwards, adding one tile to each arm per round.
 */
#include "Classes/scene/Kungfu/KFGridsNode.h"

#include <array>

#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr int kArmTiles = 3;
constexpr std::array<Vec2, 4> kArms{Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}};

}  // namespace

bool KFGridsNode::init() {
    Size window = director().visibleSize();
    Vec2 centre{window.width / 2, window.height / 2};
    float tile = window.width / 7;
    createGridSprite(centre);
    for (int j = 1; j <= kArmTiles; ++j) {
        for (Vec2 arm : kArms) {
            // On a window 700 wide the outermost side tiles are centred at x 50 and 650, so the
            // row just fills the width. The enemies' hops use the same tile size and must change
            // with it.
            createGridSprite(centre + arm * (tile * float(j)));
        }
    }
    return true;
}

Sprite* KFGridsNode::createGridSprite(Vec2 point) {
    Sprite* grid = Sprite::create("fa_ground.png");
    grid->setScale(director().visibleSize().width / 7 / grid->contentSize().width);
    grid->setPosition(point);
    addChild(grid);
    return grid;
}
