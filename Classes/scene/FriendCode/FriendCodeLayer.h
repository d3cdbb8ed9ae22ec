// The friend-code dialog: how friend codes work, the player's own code, and the keypad on
// which a friend's code is entered for coins. Only the friend-code button opens it.
#pragma once

#include "Classes/view/QDDialog.h"

class FCFilledNumberBoard;

class FriendCodeLayer : public QDDialog {
public:
    static FriendCodeLayer* create() { return engine::create<FriendCodeLayer>(); }
    bool init();
    ~FriendCodeLayer() override;

    /// Removes the dialog that is showing, if any: the keypad closes it once the feature is full.
    static void close();
    static FriendCodeLayer* shown() { return current_; }

    FCFilledNumberBoard* getBoard() const { return board_; }

private:
    void addOwnCode();

    static inline FriendCodeLayer* current_ = nullptr;
    FCFilledNumberBoard* board_ = nullptr;  // a child
};
