// The whole application in the headless harness, entered into DoubleEater the way the home
// grid enters it, with a pilot that steers each hero by what lies in its next row.
#pragma once

#include <functional>

#include "Classes/GameApplication.h"
#include "Classes/scene/DoubleEater/DEGridSprite.h"
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"
#include "tests/support/Harness.h"

class DEPlayerSprite;

class DoubleEaterRun {
public:
    /// The column that a hero should head for, given the two cells of its next row.
    using Choice = std::function<int(const DEGridSprite& left, const DEGridSprite& right, int current)>;

    explicit DoubleEaterRun(int width = 1080, long seed = 1);

    DoubleEaterGameLayer* layer() const { return DoubleEaterGameLayer::instance; }
    DEUnitGameBase* unit(int n) const { return layer()->getUnit(n); }
    DEPlayerSprite* hero(int n) const;
    int score() const;
    bool gameOver() const;
    /// A tap on the middle of a unit's half.
    void tapUnit(int n);
    /// Closes the card and waits until it has gone; the heroes hop from the tap on.
    void start();
    /// Runs frames until hero n starts its next hop.
    void nextHop(int n);
    /// Plays frame by frame, steering unit 1 by `one` and unit 2 by `two`, until a hero dies
    /// or `frames` have passed; true if one died.
    bool steer(const Choice& one, const Choice& two, int frames);

    harness::Harness game;
    GameApplication application;
};

/// Eats every chicken and avoids every bone.
int eatChickens(const DEGridSprite& left, const DEGridSprite& right, int current);
