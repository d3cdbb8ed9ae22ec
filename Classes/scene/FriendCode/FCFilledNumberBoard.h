// The friend-code keypad: ten digit keys and a delete key under six entry slots. The sixth
// digit checks the code: the player's own, an already entered and a wrong code are refused
// with a toast; a friend's valid code pays its coins.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class FCFilledNumberNode;

class FCFilledNumberBoard : public engine::Node {
public:
    static FCFilledNumberBoard* create() { return engine::create<FCFilledNumberBoard>(); }
    bool init();

    /// A digit typed on the keypad.
    void addDigit(int digit);
    /// Empties the last filled slot.
    void deleteDigit();
    /// The slot before the first empty one; -1 when none is filled.
    int getLastFilledIndex() const;
    /// The digits typed so far.
    std::string enteredCode() const;

private:
    void addKeys();
    void addSlots();
    void checkData();
    void emptySlots();

    std::vector<FCFilledNumberNode*> slots_;  // children of the container
    engine::Node* container_ = nullptr;
    bool accepting_ = true;
};
