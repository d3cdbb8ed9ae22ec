// The hero dialog: a snapping carousel of the seven hero cards, over the paper background
// with the coin counter, and a close button.
#pragma once

#include "Classes/view/QDDialog.h"

class ScrollSelectLayer;

/// Which hero the carousel starts at: the current one, hero 1, or (any other value) hero 2.
enum class AvatorType : int { CurrentHero = 0, SecondHero = 2, ThirdHero = 3 };

class AvatarLayer : public QDDialog {
public:
    static AvatarLayer* create(AvatorType type) { return engine::create<AvatarLayer>(type); }
    ~AvatarLayer() override;
    bool init(AvatorType type);

    virtual ScrollSelectLayer* getScrollSelectLayer() { return carousel_; }
    /// The dialog built last, while it exists.
    static AvatarLayer* lastBuilt() { return lastBuilt_; }

private:
    static int startIndex(AvatorType type);

    ScrollSelectLayer* carousel_ = nullptr;  // a child of the dialog
    static inline AvatarLayer* lastBuilt_ = nullptr;
};
