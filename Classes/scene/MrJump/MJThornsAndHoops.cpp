// The kinds dealt out from the start: thorn rows and hoops on poles.
#include <algorithm>
#include <cstdlib>

#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "Classes/scene/SceneBase/GLBitmask.h"

namespace {

constexpr float kThornWidths[] = {150, 250, 350};  // "1", "2", anything else
constexpr float kDotHeight = 20;
constexpr float kDotInset = 10;
constexpr float kPoleOverlap = 5;
constexpr float kFrontHalfZ = 10;

float thornWidth(char c) {
    // No character is rejected: whatever is not '1' or '2' gets the widest thorn.
    return c == '1' ? kThornWidths[0] : c == '2' ? kThornWidths[1] : kThornWidths[2];
}

}  // namespace

bool MJThornSprite::init() {
    GLSPrite::init("or_thorn.png");
    engine::Size size = contentSize();
    const engine::Vec2 triangle[] = {
        {-size.width / 2, -size.height / 2}, {size.width / 2, -size.height / 2}, {0, size.height / 2}};
    // The corners are in unscaled picture units around the centre. The triangle leaves the
    // picture's empty upper corners free of contact.
    tiePhysicsPolygon(kTouchableBitmask, kMJDeadly, triangle, 3, false, true);
    return true;
}

bool MJInvisibleDot::init() {
    GLSPrite::init("gl_dot.png");
    setScale(kDotHeight / contentSize().height);
    setOpacity(0);
    // The radius is in picture units too; with the scale above, the circle measures 10 units.
    tiePhysicsCircle(kTouchableBitmask, kMJDeadly, contentSize().height / 2, false);
    return true;
}

bool MJHoopNode::init(float size, float height) {
    auto* back = GLSPrite::create("ho_circle_01.png");
    // The two halves meet at the node's x 0, each reaching 1% of its width across the line.
    back->setAnchor({0.99f, 0.5f});
    float scale = size / back->contentSize().height;
    back->setScale(scale);
    back->setPosition(0, height);
    addChild(back);
    auto* front = GLSPrite::create("ho_circle_02.png");
    front->setAnchor({0.01f, 0.5f});
    front->setScale(scale);
    front->setPosition(0, height);
    front->setGlobalZ(kFrontHalfZ);  // the runner passes between the halves
    addChild(front);
    // Only the rim is deadly, not the opening: a hoop of size 300 at height 400 has dots at 540
    // and 260, each reaching the ring's edge.
    for (float y : {height + size / 2 - kDotInset, height - size / 2 + kDotInset}) {
        MJInvisibleDot* dot = MJInvisibleDot::create();
        dot->setPosition(0, y);
        addChild(dot);
    }
    pole_ = GLSPrite::create("ho_rope.png");
    pole_->tiePhysicsBox(kTouchableBitmask, kMJDeadly, pole_->contentSize(), false);
    pole_->setAnchor({0.5f, 1});
    pole_->setPosition(0, height - size / 2 + kPoleOverlap);
    // The pole overlaps the ring by 5 and goes 5 below the zero line: for size 300 at height 400
    // it runs from 255 down to -5.
    pole_->setScale(scale, (height - size / 2 + 2 * kPoleOverlap) / pole_->contentSize().height);
    addChild(pole_);
    return true;
}

const std::vector<std::string>& MJThornObstableNode::patterns() {
    // The order matters: generateObstalces draws from the first 6 up to index 10 and from all 14
    // later. Its two numbers must change along with this list.
    static const std::vector<std::string> list{"1",  "11",   "111",  "12", "2",   "3",   "121",
                                               "22", "1111", "1112", "23", "131", "122", "123"};
    return list;
}

void MJThornObstableNode::generateObstalces(int index) {
    long pick = lrand48() % (index <= 10 ? 6 : 14);
    pattern_ = patterns()[size_t(pick)];
    float x = 0, widest = 0;
    for (char c : pattern_) {
        MJThornSprite* thorn = MJThornSprite::create();
        float width = thornWidth(c);
        thorn->setScale(width / thorn->contentSize().width);
        float height = thorn->contentSize().height * thorn->scale();
        // For "12" the centres are at 75 and 275, the length is 400 and the ready length 250.
        thorn->setPosition(x + width / 2, height / 2);
        addChild(thorn);
        x += width;
        widest = std::max(widest, width);
    }
    setNeedReadyLength(widest);
    setObstacleLength(x);
}

void MJHoopObstacleNode::generateObstalces(int) {
    float size = 300 + 50 * uniform();
    float height = 210 + 340 * uniform();
    hoop_ = MJHoopNode::create(size, height);
    addChild(hoop_);
    // Both lengths follow the hoop's height: at 400 the ready length is 400 and the obstacle
    // length 320.
    setNeedReadyLength(height);
    setObstacleLength(0.8f * height);
}
