/*
 * Builds the staircase one cube at a time: a path point gives the place, the type generator the
 * kind and the factory a pooled sprite, which is then kept by index in an ordered map. The running
 * count is both the next index and the position the generator reads. Cubes are given back from the
 * low end, so lookups have to allow for indices already gone.
 */
#include "Classes/scene/TwoThree/TTCubeGroup.h"

#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kRecycleScreens = 2;  // cubes this many screen heights below the bottom go

}  // namespace

bool TTCubeGroup::init() {
    generator_ = std::make_unique<TTCubeTypeGenerator>([this] { return count_; });
    return true;
}

void TTCubeGroup::addCubeSprites(int count) {
    for (int i = 0; i < count; ++i) {
        addCubeSpriteToGroup();
    }
}

// The generator reads count_ through its callback, so count_ grows only once the cube is stored.
// The index is set before appear(), because a tall thorn looks up its path direction by it.
void TTCubeGroup::addCubeSpriteToGroup() {
    TTData point = TTDataUtil::getInstance()->generateNewData();
    bool bigTwice = false;
    TTCubeType type = generator_->getRandCubeType(bigTwice);
    TTCubeSprite* cube = TTCubeSpriteFactory::getInstance()->createCubeSpriteFromCache(type);
    addChild(cube, nextZ_--);
    cube->setPosition(point.position());
    cube->setGroupIndex(count_);
    cube->appear(bigTwice);
    cubes_[count_] = cube;
    ++count_;
}

TTCubeSprite* TTCubeGroup::getCubeSprite(int index) const {
    auto found = cubes_.find(index);
    if (!check(found != cubes_.end(), "no cube at that index")) {
        return nullptr;
    }
    return found->second;
}

TTCubeType TTCubeGroup::getCubeType(int index) const {
    TTCubeSprite* cube = getCubeSprite(index);
    return cube ? cube->getCubeType() : TTCubeType::Normal;
}

void TTCubeGroup::signStepCubes(int from, int to) {
    for (TTCubeSprite* cube : marked_) {
        if (!cube->getVisited()) {
            cube->showStatus(TTCubeSprite::Plain);
        }
    }
    marked_.clear();
    for (int i = from; i <= to; ++i) {
        if (TTCubeSprite* cube = getCubeSprite(i)) {
            cube->showStatus(TTCubeSprite::Marked);
            marked_.emplace_back(cube);
        }
    }
}

// The index must be present, since at() throws otherwise. The entry is erased before the sprite
// leaves the tree, so the map keeps no pointer to a cube given up.
void TTCubeGroup::freeCube(int index) {
    TTCubeSprite* cube = cubes_.at(index);
    cube->setDead();
    cubes_.erase(index);
    cube->removeFromParent();
}

void TTCubeGroup::checkAndAdjustCubeGroup() {
    if (cubes_.empty()) {
        return;
    }
    // The map is ordered, so its first entry is the lowest index, and at most one cube goes per
    // call. With a visible height of 1000, the limit is -2000.
    auto [index, cube] = *cubes_.begin();
    float height = cube->contentSize().height * cube->scaleY();
    if (cube->worldPosition().y + height / 2 < -kRecycleScreens * director().visibleSize().height) {
        freeCube(index);
    }
}

void TTCubeGroup::adjustSingleCubeToNormal(int index) {
    TTCubeSprite* old = getCubeSprite(index);
    if (!old) {
        return;
    }
    // The place has to be read before freeCube() gives the sprite up.
    Vec2 place = old->position();
    freeCube(index);
    TTCubeSprite* cube = TTCubeSpriteFactory::getInstance()->createCubeSpriteFromCache(TTCubeType::Normal);
    addChild(cube, 0);
    cube->setPosition(place);
    cube->setGroupIndex(index);
    cubes_[index] = cube;
}

void TTCubeGroup::adjustCubesToNormal(int from, int to) {
    for (int i = from; i <= to && i < count_; ++i) {
        // Worked out before the swap, which turns the type to Normal. A spring near the end of the
        // range takes its tall thorn with it, even one past `to`: with `to` at 20, springs at 17
        // to 20 qualify.
        bool twiceWithTallThorn =
            getCubeType(i) == TTCubeType::Twice && i + 3 >= to &&
            i + TTCubeTypeGenerator::kSuperKillAfter < count_ &&
            getCubeType(i + TTCubeTypeGenerator::kSuperKillAfter) == TTCubeType::SuperKill;
        adjustSingleCubeToNormal(i);
        if (twiceWithTallThorn) {
            adjustSingleCubeToNormal(i + TTCubeTypeGenerator::kSuperKillAfter);
        }
    }
}

TTCubeSprite* TTCubeGroup::getClosestCubeSprite(int from, int to) const {
    TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance;
    float heroX = layer && layer->getRoleSprite() ? layer->getRoleSprite()->positionX() : 0;
    // Searches the map directly, so recycled indices are passed over without tripping the check in
    // getCubeSprite().
    for (int i = from; i < to; ++i) {
        auto found = cubes_.find(i);
        if (found != cubes_.end() && found->second->positionX() >= heroX) {
            return found->second;
        }
    }
    return getCubeSprite(to);
}
