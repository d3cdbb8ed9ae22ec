// Darts: they wait unseen until their obstacle nears the screen, then fly at the runner so
// that they reach it exactly where they would have stood.
#include <algorithm>
#include <cstdlib>

#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kStep = 200;
constexpr float kDartScale = 0.75f;
constexpr float kHeights[] = {130, 240, 350};  // "1", "2", "3"
constexpr float kSpin = -360;                  // degrees per second, counter-clockwise
constexpr float kWakeMargin = 50;
constexpr float kFlightSpeed = 200;

}  // namespace

const std::vector<std::string>& MJDartsObstacleNode::patterns() {
    // The order matters: generateObstalces picks by position, and the last two are held back for
    // later obstacles.
    static const std::vector<std::string> list{"1", "11", "111", "101", "12", "121", "21", "123", "13"};
    return list;
}

bool MJDartsObstacleNode::init() {
    MJObstableNode::init();
    holder_ = engine::Node::create();
    addChild(holder_);
    return true;
}

void MJDartsObstacleNode::generateObstalces(int index) {
    // Up to obstacle number 10 only the first seven patterns can come up; "123" and "13" join from
    // 11 on.
    long pick = lrand48() % (index <= 10 ? 7 : 9);
    pattern_ = patterns()[size_t(pick)];
    float highest = 0;
    for (size_t i = 0; i < pattern_.size(); ++i) {
        if (pattern_[i] < '1' || pattern_[i] > '3') {
            // Any other character, such as '0', leaves its place empty but still takes up a step:
            // "101" puts darts at 100 and 500 and is 600 long.
            continue;
        }
        float height = kHeights[pattern_[i] - '1'];
        GLSPrite* dart = GLSPrite::create("gl_darts.png");
        dart->setScale(kDartScale);
        dart->setPosition(kStep * (float(i) + 0.5f), height);
        dart->tiePhysicsCircle(kTouchableBitmask, kMJDeadly, dart->contentSize().width / 2, false);
        dart->run(engine::repeatForever(engine::rotateBy(1, kSpin)));
        holder_->addChild(dart);
        // The place in the pattern is kept, not the dart's number, since gaps make them differ:
        // "101" stores 0 and 2.
        darts_.emplace_back(dart, int(i));
        highest = std::max(highest, height);
    }
    // The run-up equals the height of the highest dart, so "12" asks for 240.
    setNeedReadyLength(highest);
    setObstacleLength(kStep * float(pattern_.size()));
    // The holder is hidden separately, because the group makes the obstacle node itself visible
    // before the darts should appear.
    holder_->setVisible(false);
    scheduleUpdate();
}

void MJDartsObstacleNode::update(float) {
    // The node moves with its parents, so the distance has to be taken in world coordinates.
    float worldX = parent() ? parent()->convertToWorld(position()).x : positionX();
    if (worldX > engine::director().visibleSize().width + kWakeMargin) {
        return;
    }
    // Waking happens once; a second pass would shift the holder again and add another flight.
    unscheduleUpdate();
    holder_->setVisible(true);
    // Seconds until the obstacle's origin reaches the runner. At world x 900 that is (900 - 200) /
    // 700 = 1, so the holder starts 200 further right and is back at its old offset after that
    // second.
    float untilHero = (worldX - kHeroScreenX) / kRunSpeed;
    holder_->setPositionX(holder_->positionX() + kFlightSpeed * untilHero);
    // The holder flies rather than the single darts, which keeps their spacing.
    holder_->run(engine::repeatForever(engine::moveBy(1, {-kFlightSpeed, 0})));
}

void MJDartsObstacleNode::recoverForContinue() {
    for (auto [dart, place] : darts_) {
        // Puts each dart back in its place within the holder; place 2 is x = 500 again.
        dart->setPositionX(kStep * (float(place) + 0.5f));
    }
}
