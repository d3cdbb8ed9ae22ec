#include "Classes/scene/AA/AANumberCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLabelHeight = 0.7f;  // of the radius, for a disc of one sector
constexpr float kLabelDistance = 0.6f;
constexpr float kSmallestShare = 0.4f;  // labels stop shrinking from five sectors on
// Labels draw above all the lines, so that lines and digits each make one batch.
constexpr int kLabelZ = 1;

Vec2 towards(float angle, float distance) {
    return Vec2{std::cos(angle), std::sin(angle)} * distance;
}

}  // namespace

bool AANumberCircle::init(int count, float radius) {
    if (!Node::init()) {
        return false;
    }
    radius_ = radius;
    outline_ = GLShapeDrawer::drawSolidCircle(radius, false, 2 * kPi);
    addChild(outline_);
    if (count <= 1) {
        addNumberLabel(1, {}, kPi / 2, kLabelHeight * radius);
        return true;
    }
    addSectors(count);
    return true;
}

// Each divider lies half a sector past its label's direction.
void AANumberCircle::addSectors(int count) {
    const float a = 2 * kPi / float(count);
    const float height = kLabelHeight * radius_ * std::max(2.0f / float(count), kSmallestShare);
    for (int i = 0; i < count; ++i) {
        const float theta = kPi / 2 + a / 2 + float(i) * a;
        engine::Node* divider = GLShapeDrawer::drawSolidLine({}, towards(theta, radius_));
        addChild(divider);
        dividers_.push_back(divider);
        const float middle = theta - a / 2;
        addNumberLabel(i + 1, towards(middle, kLabelDistance * radius_), middle, height);
    }
}

void AANumberCircle::addNumberLabel(int number, Vec2 position, float angle, float height) {
    VKLabel* label = VKLabel::create(VKLabelType::Black, height);
    label->setNumber(number);
    label->setPosition(position);
    label->setRotation(90 - angle * 180 / kPi);
    addChild(label, kLabelZ);
    labels_.emplace_back(label);
}

void AANumberCircle::shakeNumber(int index) {
    GLViewUtil::getInstance()->shakeNode(getNumberLabel(index), GLViewUtil::kShakeForever);
}
