// The in-game score at the top left of a game layer: a number with an optional text after
// it, which plays the score sound when asked and can count by itself on a timer.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class VKLabel;

class ScoreNode : public engine::Node {
public:
    /// Where addText puts its text.
    enum class TextType : int { LeftOfDigits = 0, Default = 1 };

    static ScoreNode* create(float height) { return engine::create<ScoreNode>(height); }
    bool init(float height);

    void setScore(int score);
    /// `sound` plays the score effect.
    void addScore(int points, bool sound);
    void refreshScore() { setScore(0); }
    /// The text shown after the digits, such as "m".
    void setAppendString(const std::string& text);

    /// Every `interval` seconds adds `step`, until the score equals `target` exactly.
    void startAutoUpdateScore(float interval, int step, int target);
    void stopAutoUpdateScore();

    /// A white text beside the digits.
    void addText(const std::string& text, TextType type);

    virtual VKLabel* getLabel() const { return label_; }
    virtual int getCurrentScore() const { return score_; }

private:
    void showScore();
    void autoUpdateStep();

    VKLabel* label_ = nullptr;
    std::string appended_;
    int score_ = 0;
    int autoStep_ = 0, autoTarget_ = 0;
};
