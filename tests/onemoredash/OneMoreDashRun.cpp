/*
 * Drives a OneMoreDash round for the tests. The constructor launches the application and enters
 * the round, start closes the card, and dashToNext and runUntilDead then step frames until their
 * condition holds or the frames run out. Every query reads the live layer, so it needs a round
 * that has been entered.
 */
#include "tests/onemoredash/OneMoreDashRun.h"

#include <cmath>

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

OneMoreDashRun::OneMoreDashRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::OneMoreDash);
}

int OneMoreDashRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool OneMoreDashRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void OneMoreDashRun::start() {
    tap();
    // The extra 0.05 s carries the run past the end of the card's leaving.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

// Within half the circle's radius of its centre, so that the orbit's next frame still meets it.
bool OneMoreDashRun::aimedAt(const OMDCircleNode* circle) const {
    const OMDCircleNode* tied = player()->getTiedCircleNode();
    if (!tied || !circle) {
        return false;
    }
    const engine::Vec2 p = player()->position();
    // A dash leaves straight outward from the orbited centre. Along that line, along is the
    // distance to the target and across is how far the line misses its centre. With d = (0, 1) and
    // q = (60, 900) they are 900 and 60, a hit for a radius of 150, since 60 < 75.
    const engine::Vec2 d = (p - tied->position()).normalized();
    const engine::Vec2 q = circle->position() - p;
    const float along = q.x * d.x + q.y * d.y;
    const float across = std::fabs(q.x * d.y - q.y * d.x);
    return along > 0 && across < circle->getCircleRadius() / 2;
}

bool OneMoreDashRun::dashToNext(int frames) {
    // Without an orbited circle, as during a dash, the loop is skipped and the result is false at
    // once.
    const OMDCircleNode* tied = player()->getTiedCircleNode();
    for (int i = 0; i < frames && tied; ++i) {
        if (layer()->getEnableTouch() && aimedAt(tied->getNextCircleNode())) {
            game.down(540, 900);
            game.frames(1);
            game.up(540, 900);
            return true;
        }
        game.frames(1);
    }
    return false;
}

bool OneMoreDashRun::runUntilDead(int frames) {
    for (int i = 0; i < frames && !player()->getGlRoleDead(); ++i) {
        game.frames(1);
    }
    return player()->getGlRoleDead();
}
