/*
 * Gives the power-up nodes their looks and two effects they can share. A picture goes into a
 * circling holder, while text and animation are attached to the node itself. The effects reach the
 * game through the running Ladder layer and do nothing without one: one visits a range of rows,
 * the other changes the game speed under a prop lock.
 */
#include "Classes/scene/Ladder/LAPropNode.h"

#include <numbers>

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/VKCircleBy.h"
#include "Classes/util/Language.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kPictureAbove = 65;
constexpr float kHolderAbove = 10;
constexpr float kCircleRadius = 10;
constexpr float kCircleSpeed = 40;  // units per second along the circle
constexpr float kTextSize = 50;
constexpr uint8_t kTextOpacity = 150;
constexpr int kTextOutline = 3;
constexpr int kAnimHeroOfNone = -1;

}  // namespace

void LAPropNode::initImage(const std::string& file) {
    addShadowAndAction(Sprite::create(file));
}

void LAPropNode::addShadowAndAction(Sprite* sprite) {
    // The circling runs on the holder, so picture and shadow move together and the node's own
    // position stays free. The shadow's z of -1 draws it under the picture although it is added
    // later.
    Node* holder = Node::create();
    sprite->setPosition(0, kPictureAbove);
    holder->addChild(sprite);
    Sprite* shadow = Sprite::create("gl_shadow.png");
    holder->addChild(shadow, -1);
    holder->setPosition(0, kHolderAbove);
    addChild(holder);
    // A full turn ends where it began, so the repeat has no visible seam.
    auto* circle = VKCircleBy::create({0, 0}, kCircleRadius, VKCircleBy::Clockwise,
                                      float(2 * std::numbers::pi), kCircleSpeed, kCircleSpeed, 0);
    holder->run(repeatForever(circle));
}

void LAPropNode::initText(const std::string& text) {
    bool chinese = deviceLanguage() == Language::Chinese;
    Label* label = Label::createWithTTF(text, chinese ? "cn_content.ttf" : "en_content.ttf", kTextSize);
    label->setColor({128, 128, 128});
    label->setOpacity(kTextOpacity);
    label->enableOutline({255, 255, 255, 255}, kTextOutline);
    addChild(label);
}

void LAPropNode::initAnimType(AnimType type) {
    AnimManager* anims = AnimManager::getInstance();
    Sprite* sprite = Sprite::createWithFrame(anims->getAnimationFrame(type, 1, kAnimHeroOfNone));
    if (RepeatForever* loop = anims->getRepeatForever(type, kAnimHeroOfNone)) {
        sprite->run(loop);
    }
    addChild(sprite);
}

void LAPropNode::activeNextFewRows(int first, int last, const std::function<void(int)>& each) {
    if (!LadderGameLayerBase::instance) {
        return;
    }
    // With the newest row at 12, a call for 10 to 15 visits 10, 11 and 12; a first row beyond the
    // newest visits none.
    last = std::min(last, LadderGameLayerBase::instance->getCubeGroup()->getLastGlRow());
    for (int row = first; row <= last; ++row) {
        each(row);
    }
}

void LAPropNode::changeSceneSpeed(float factor, float rampIn, float hold, float rampOut) {
    LadderGameLayerBase* layer = LadderGameLayerBase::instance;
    if (!layer) {
        return;
    }
    // Taken after the null check, since the callback below is what releases it. The callback looks
    // the layer up again, as it may be gone by then.
    LAPropController::getInstance()->addLock();
    layer->getGameSpeedController()->changeSpeedSequence(factor, rampIn, hold, rampOut, [] {
        LAPropController::getInstance()->minusLock();
        if (LadderGameLayerBase::instance) {
            LadderGameLayerBase::instance->startChangeTimeScale();
        }
    });
}
