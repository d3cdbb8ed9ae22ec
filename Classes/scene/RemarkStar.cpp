/*
 * Turns a score into a number of stars and draws them. init() finds the rank, raises the stored
 * best if the rank beats it, and hands the rank to showStar(). That lays an unlit star in each
 * place with a lit one over it, and hides the lit ones beyond the rank.
 */
#include "Classes/scene/RemarkStar.h"

#include <cmath>

#include "Classes/GameInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/util/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"

namespace {

constexpr double kFirstAngle = 2.199114874997411;  // 126 degrees: the leftmost star
constexpr double kAngleStep = 0.31415927;          // 18 degrees between stars
constexpr float kPopScale = 5;
constexpr float kPopInterval = 0.3f;
constexpr float kPopTime = 0.3f;

// Star 2 sits at 90 degrees, the top of the arc, which is the node's origin. Star 0, at 126
// degrees, lands near (-294, -95), and star 4 mirrors it on the right.
engine::Vec2 starPosition(int i) {
    double angle = kFirstAngle - i * kAngleStep;
    return {float(RemarkStar::kArcRadius * std::cos(angle)),
            float(RemarkStar::kArcRadius * std::sin(angle) - RemarkStar::kArcRadius)};
}

}  // namespace

RemarkStar* RemarkStar::create(GameType type) {
    return create(type, UserData::getInstance()->getGameObjectValue(type, GameObjectType::BestScore));
}

bool RemarkStar::init(GameType type, int score) {
    // Both fields are set before use: getRank() looks up thresholds by type, and showStar() picks
    // the pop or the plain show by gameOver_.
    gameType_ = type;
    gameOver_ = SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
    int rank = kStarCount;
    // This type gets all five stars whatever the score, and no best is stored for it.
    if (type != kLetterTileType) {
        rank = getRank(score);
        UserData* data = UserData::getInstance();
        if (data->getGameObjectValue(type, GameObjectType::BestStars) < rank) {
            data->setGameObectValue(type, GameObjectType::BestStars, rank);
        }
    }
    showStar(rank);
    return true;
}

int RemarkStar::getRank(int score) {
    const std::vector<int>& thresholds = GameInfoManager::getInstance()->gameInfos[gameType_].starScores;
    // The search goes from the last threshold down, so the list must rise. With 10, 20, 30 a score
    // of 25 stops at index 1 and earns 2 stars; below 10, or with an empty list, it is 0.
    for (int i = int(thresholds.size()) - 1; i >= 0; --i) {
        if (score >= thresholds[size_t(i)]) {
            return i + 1;
        }
    }
    return 0;
}

void RemarkStar::showStar(int count) {
    curRank_ = count;
    for (int i = 0; i < kStarCount; ++i) {
        auto* off = engine::Sprite::create("star_off.png");
        off->setPosition(starPosition(i));
        addChild(off);
        auto* on = engine::Sprite::create("star_on.png");
        on->setPosition(starPosition(i));
        addChild(on);
        stars_[size_t(i)] = on;
        if (i >= count) {
            on->setVisible(false);
        } else if (gameOver_) {
            // Hidden until its turn, or the star would show at five times its size during the
            // delay. Star 4 appears at 1.2 s and settles at 1.5 s.
            on->setVisible(false);
            on->setScale(kPopScale);
            on->setLocalZ(i);
            on->run(engine::sequence(engine::delay(kPopInterval * float(i)), engine::show(), engine::call([] {
                                         MusicManager::getInstance()->playEffect(EffectType::Star);
                                     }),
                                     engine::easeBounceOut(engine::scaleTo(kPopTime, 1))));
        }
    }
}
