// The TwoRings game's own start and end menu: a play button, the leaderboard, sound and rating
// buttons, a share button and the best score. The buttons pop in one after the other and
// shrink away when play starts; the banner and the rating or full-screen advert follow it.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class MenuItemSpread;

class TRUIView : public engine::Node {
public:
    static TRUIView* create() { return engine::create<TRUIView>(); }
    bool init();

    static constexpr float kSharedScale = 0.8f;
    static constexpr float kPopGap = 0.15f;
    static constexpr float kPopTime = 0.2f;
    static constexpr float kAwayTime = 0.2f;
    static constexpr float kBestFromTop = 330;
    static constexpr float kBestSize = 65;

    /// Before the first game: the banner and the buttons.
    void showStartView();
    /// After a game of `score`: a new best is kept and the score reported, then the buttons,
    /// the banner and the rating or advert check.
    void showEndView(int score);
    /// The play button's press: the buttons go, the banner with them, and the game starts.
    void play();

    int getBestScore() const { return best_; }
    const std::vector<MenuItemSpread*>& getButtons() const { return buttons_; }

private:
    void addButton(MenuItemSpread* button, float scale, engine::Vec2 at);
    void buttonsAppear();
    void buttonsDisappear();
    void showBest();

    engine::Menu* menu_ = nullptr;
    std::vector<MenuItemSpread*> buttons_;  // items of the menu, in their order of appearing
    MenuItemSpread* share_ = nullptr;
    engine::Label* bestLabel_ = nullptr;
    int best_ = 0;
};
