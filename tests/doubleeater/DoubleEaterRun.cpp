/*
 * Runs the DoubleEater game inside the headless harness and gives tests a small set of controls
 * over it. The constructor brings the application past loading and into the game, start() closes
 * the card, and steer() or nextHop() then advance whole frames. Units and heroes are looked up
 * through the layer on each call, so no pointer is kept between calls.
 */
#include "tests/doubleeater/DoubleEaterRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

DoubleEaterRun::DoubleEaterRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::DoubleEater);
}

DEPlayerSprite* DoubleEaterRun::hero(int n) const {
    return unit(n)->getPlayerSprite();
}

int DoubleEaterRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool DoubleEaterRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void DoubleEaterRun::tapUnit(int n) {
    // Any n other than 1 means the right half: at a visible width of 1080 the taps land at x 270
    // and 810.
    const float w = game.director().visibleSize().width;
    game.tap(n == 1 ? w / 4 : w * 3 / 4, 900);
}

void DoubleEaterRun::start() {
    tapUnit(1);
    game.seconds(GuideLayer::kLeaveTime + 0.05f);  // the card swallows touches as it leaves
}

void DoubleEaterRun::nextHop(int n) {
    const int row = hero(n)->getRow();
    // The limit of 60 frames ends the wait for a hero that hops no more; the caller is not told
    // which of the two happened.
    for (int i = 0; i < 60 && hero(n)->getRow() == row; ++i) {
        game.frames(1);
    }
}

bool DoubleEaterRun::steer(const Choice& one, const Choice& two, int frames) {
    for (int i = 0; i < frames; ++i) {
        for (int n = 1; n <= 2; ++n) {
            DEUnitGameBase* u = unit(n);
            if (hero(n)->getGlRoleDead()) {
                return true;
            }
            // getRow() already changes as a hop starts, so the choice made here concerns the hop
            // after the current one.
            const int next = hero(n)->getRow() + 1;
            const DEGridSprite* left = u->getGridGroup()->getGridSprite({next, 0});
            const DEGridSprite* right = u->getGridGroup()->getGridSprite({next, 1});
            const int want = (n == 1 ? one : two)(*left, *right, u->getCurRoadIndex());
            // changeRoadIndex() takes no column and switches to the other one, so calling it
            // without this test would undo a right choice.
            if (want != u->getCurRoadIndex()) {
                u->changeRoadIndex();
            }
        }
        game.frames(1);
    }
    // The loop looks for deaths before it runs a frame, so a death in the last frame shows only
    // here.
    return hero(1)->getGlRoleDead() || hero(2)->getGlRoleDead();
}

int eatChickens(const DEGridSprite& left, const DEGridSprite& right, int current) {
    const DEGridSprite* cells[2] = {&left, &right};
    for (int column = 0; column < 2; ++column) {
        const DEGridType type = cells[column]->getGridType();
        if (type == DEGridType::Chicken) {
            return column;
        }
        if (type == DEGridType::Bone) {
            return 1 - column;
        }
    }
    // With no prop in either cell the hero keeps its column, which spares a needless switch.
    return current;
}
