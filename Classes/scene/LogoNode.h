// A tile of the home screens: the game's logo picture, its best star grade, its title, and a
// red dot until the game has been entered once. A tap starts the game.
#pragma once

#include "Classes/GameType.h"
#include "Classes/view/ScrollNode.h"

namespace engine {
class Label;
}

/// The letter tile of the carousel home; it has no registry row.
inline constexpr GameType kLetterTileType = static_cast<GameType>(10000);

class LogoNode : public ScrollNode {
public:
    static LogoNode* create(GameType type, float width) { return engine::create<LogoNode>(type, width); }
    bool init(GameType type, float width) { return initWithGameType(type, width); }

    void activate() override;
    void selected() override {}
    /// Builds the tile at the given width.
    virtual bool initWithGameType(GameType type, float width);
    virtual GameType getGameType() { return gameType_; }

private:
    void addStars(float s);
    engine::Label* addTitle(float s);
    void addDot(engine::Label* title, float s);

    GameType gameType_ = GameType::None;
};
