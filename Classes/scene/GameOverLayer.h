// The game-over screen: the game's title, the score, the best score or a new record, the
// star grade with ten coins per star, and buttons home, to the heroes, again and to rate.
#pragma once

#include "Classes/scene/SceneBase/BaseLayer.h"

class VKLabel;

class GameOverLayer : public BaseLayer {
public:
    static GameOverLayer* create() { return engine::create<GameOverLayer>(); }
    GameOverLayer();
    ~GameOverLayer() override;
    bool init();

    /// Updates the best score, shows a new record, reports the score; answers the best.
    int recordScore(int score);

    static constexpr int kCoinsPerStar = 10;

private:
    void initTitle();
    void initScore();
    void showScore();
    void initMenu();
    void initVideoButtonAndInapp();
    void showad(float);
    void centreBest();

    VKLabel* scoreLabel_ = nullptr;  // the display's nodes are children of the layer
    engine::Sprite* bestPicture_ = nullptr;
    VKLabel* bestLabel_ = nullptr;
    static inline int inappCount_ = 0;
};
