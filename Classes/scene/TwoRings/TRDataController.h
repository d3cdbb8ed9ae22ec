// The TwoRings round's turn (one for every set of energy dots cleared) and its level, which
// the turns raise and which, from the fourth level, speeds the whole game up.
#pragma once

class TRDataController {
public:
    static TRDataController* getInstance();

    int getCurTurn() const { return turn_; }
    int getCurLevel() const { return level_; }
    /// At every game start: turn 0, level 1.
    void clearData();
    void addTurn();
    /// The level the turn just reached brings, with its game speed.
    void checkLevel();

private:
    TRDataController() = default;

    int turn_ = 0;
    int level_ = 1;
};
