// One hero skin that the player can own, and its price in coins.
#pragma once

/// Ids of heroes given for rating the game and for sharing it; no hero of the table has them.
constexpr int kCommentHeroId = 1002;
constexpr int kShareHeroId = 1001;

struct DorvinInfo {
    int id = 0;
    int price = 0;  // coins

    constexpr bool isCommentMan() const { return id == kCommentHeroId; }
    constexpr bool isShareMan() const { return id == kShareHeroId; }
};

/// The heroes on sale, by id from 0; hero 0 is owned from the start.
inline constexpr DorvinInfo kHeroes[] = {
    {0, 0}, {1, 800}, {2, 800}, {3, 1000}, {4, 1500}, {5, 2000}, {6, 3500},
};
