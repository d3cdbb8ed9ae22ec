/*
 * Keeps the score as a plain number and rewrites the label from it after each change. Setting,
 * adding and timer steps all go through setScore, which stores the value and has showScore join
 * the digits and the appended text.
 */
#include "Classes/scene/SceneBase/ScoreNode.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/ui/Label.h"

namespace {

const std::string kAutoUpdateKey = "ScoreNode_autoUpdate";
constexpr float kTextSize = 50;
constexpr float kTextGap = 20;
constexpr int kTextOutline = 2;

}  // namespace

bool ScoreNode::init(float height) {
    label_ = VKLabel::create(VKLabelType::Score, height);
    label_->setAnchor({0, 0.5f});
    addChild(label_);
    showScore();
    return true;
}

void ScoreNode::showScore() {
    label_->setString(std::to_string(score_) + appended_);
}

void ScoreNode::setScore(int score) {
    score_ = score;
    showScore();
}

void ScoreNode::addScore(int points, bool sound) {
    setScore(score_ + points);
    if (sound) {
        MusicManager::getInstance()->playEffect(EffectType::Score, false);
    }
}

void ScoreNode::setAppendString(const std::string& text) {
    appended_ = text;
    showScore();
}

void ScoreNode::startAutoUpdateScore(float interval, int step, int target) {
    // Ends a count still running under this key, so that a new call replaces it.
    stopAutoUpdateScore();
    autoStep_ = step;
    autoTarget_ = target;
    schedule(
        kAutoUpdateKey, [this](float) { autoUpdateStep(); }, interval);
}

void ScoreNode::stopAutoUpdateScore() {
    unschedule(kAutoUpdateKey);
}

void ScoreNode::autoUpdateStep() {
    setScore(score_ + autoStep_);
    // Equality is the only end, so the target must lie a whole number of steps away: from 0 by 5
    // to 20, the fourth tick stops it.
    if (score_ == autoTarget_) {
        stopAutoUpdateScore();
    }
}

void ScoreNode::addText(const std::string& text, TextType type) {
    auto* label = engine::Label::createWithTTF(text, "en_content.ttf", kTextSize);
    label->setColor({255, 255, 255});
    label->enableOutline({255, 255, 255, 255}, kTextOutline);
    if (type == TextType::LeftOfDigits) {
        // Anchored at its right edge, so a longer text grows away from the digits.
        label->setAnchor({1, 0.5f});
        label->setPosition(-kTextGap, 0);
    }
    addChild(label);
}
