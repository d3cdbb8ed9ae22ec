/*
 * Checks the registry of games: its rows, the menu order, the texts in two languages and the row
 * for the current game. Each test begins without singletons, so the first getInstance call builds
 * the registry under the conditions set up before it. Most checks walk all rows for shared rules,
 * while a few sample rows pin exact values. The current row also depends on the game type held in
 * GlobalData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "engine/core/Director.h"
#include "tests/game/MemoryStore.h"

namespace {

using GameInfoManagerTest = StoreTest;

// The expected menu order as game type numbers, 36 in all. The order is part of what is checked.
const std::vector<int> kMenu = {0,  21, 1,  20, 11, 38, 39, 3,  14, 22, 41, 34, 24, 27, 7,  26, 47, 44,
                                23, 30, 28, 29, 36, 43, 18, 35, 25, 19, 46, 32, 48, 37, 42, 40, 15, 17};

// Turns game types into plain numbers so that a list can be compared with kMenu.
std::vector<int> numbers(const std::vector<GameType>& games) {
    std::vector<int> out;
    out.reserve(games.size());
    for (GameType game : games) {
        out.push_back(toInt(game));
    }
    return out;
}

// Looks up with at, so a missing type raises an exception instead of adding a row. The reference
// points into the registry and lasts no longer than its row.
const GameInfo& row(int type) {
    return GameInfoManager::getInstance()->gameInfos.at(static_cast<GameType>(type));
}

}  // namespace

TEST_F(GameInfoManagerTest, HoldsEveryRowAndTheMenuOrder) {
    auto* registry = GameInfoManager::getInstance();
    // The 36 menu games plus the two unlisted ones checked below.
    EXPECT_EQ(registry->gameInfos.size(), 38u);
    EXPECT_EQ(numbers(registry->allMenuGames), kMenu);
    EXPECT_EQ(numbers(registry->menuGames), kMenu);
    for (GameType game : registry->allMenuGames) {
        EXPECT_TRUE(registry->gameInfos.contains(game));
    }
    // These two types have rows but no place in the menu, so code that walks the menu will not
    // meet them.
    for (int unlisted : {31, 33}) {
        EXPECT_TRUE(registry->gameInfos.contains(static_cast<GameType>(unlisted)));
        EXPECT_EQ(std::count(kMenu.begin(), kMenu.end(), unlisted), 0);
    }
}

TEST_F(GameInfoManagerTest, RowsCarryTheirFlagsAndDesignSize) {
    for (const auto& [type, info] : GameInfoManager::getInstance()->gameInfos) {
        // The three games that show no banner; every other row must show one.
        bool noBanner =
            type == GameType::Ladder || type == GameType::GreedySnake || type == GameType::OneMoreDash;
        EXPECT_EQ(info.showBanner, !noBanner) << toInt(type);
        EXPECT_FALSE(info.fixedWidth);
        EXPECT_FALSE(info.useAccelerometer);
        EXPECT_EQ(info.designWidth, 1080);
        EXPECT_EQ(info.designHeight, 1920);
        EXPECT_EQ(info.starScores.size(), 5u);
        // Thresholds must not fall from one star to the next; equal neighbours would still pass.
        EXPECT_TRUE(std::is_sorted(info.starScores.begin(), info.starScores.end()));
    }
}

TEST_F(GameInfoManagerTest, EnglishRowsMatchTheirGames) {
    // One sampled row, holding the fields that differ from game to game.
    struct Expected {
        int type;
        const char* code;
        const char* title;
        int report;
        std::vector<int> stars;
        PhysicsType physics;
        bool multiTouch;
        const char* leaderBoard;
    };
    // The samples cover all three physics types listed here, both multi-touch settings and both
    // leaderboard forms. Type, report number and leaderboard number are independent: type 20
    // reports as 13 and uses leaderboard 06.
    const Expected cases[] = {
        {0, "la", "Zovevoda", 0, {50, 150, 300, 550, 900}, PhysicsType::None, false, "grp.re_dorvin_0"},
        {20,
         "jf",
         "Continuous Jump",
         13,
         {3, 8, 15, 30, 55},
         PhysicsType::EngineStepped,
         false,
         "grp.dorvin06"},
        {27,
         "oj",
         "No one can die",
         20,
         {6, 15, 29, 50, 80},
         PhysicsType::EngineStepped,
         true,
         "grp.dorvin02"},
        {41,
         "cr",
         "Crazy Run",
         34,
         {150, 300, 500, 800, 1200},
         PhysicsType::GameStepped,
         false,
         "grp.dorvin27"},
        {48, "la2", "Zovevoda 2", 41, {30, 80, 150, 300, 500}, PhysicsType::None, false, "grp.dorvin47"},
    };
    for (const Expected& expected : cases) {
        const GameInfo& info = row(expected.type);
        // Adds the game type to any failure message below, since the assertions alone do not name
        // the row.
        SCOPED_TRACE(expected.type);
        EXPECT_EQ(info.code, expected.code);
        EXPECT_EQ(info.title, expected.title);
        EXPECT_EQ(info.reportNumber, expected.report);
        EXPECT_EQ(info.starScores, expected.stars);
        EXPECT_EQ(info.physicsType, expected.physics);
        EXPECT_EQ(info.multiTouch, expected.multiTouch);
        EXPECT_EQ(info.leaderBoard.identifier, expected.leaderBoard);
    }
    EXPECT_EQ(row(15).instruction, "Slide the screen to jump.\nFill all the grids");
    EXPECT_EQ(row(38).instruction, "Touch the screen to jump\nThe figure can jump 3 times. ");
}

TEST_F(GameInfoManagerTest, ReportNumbersAreUniqueWithGaps) {
    std::set<int> reports;
    for (const auto& [type, info] : GameInfoManager::getInstance()->gameInfos) {
        // insert reports false in second when the number is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(reports.insert(info.reportNumber).second) << toInt(type);
    }
    for (int unused : {4, 6, 7, 38}) {
        EXPECT_FALSE(reports.contains(unused));
    }
}

TEST_F(GameInfoManagerTest, ChineseRowsKeepCodesAndNumbers) {
    // Must come before the first call to row, because that call makes the registry for this test.
    engine::director().setLanguage(Language::Chinese);
    EXPECT_EQ(row(0).title, "阶梯英雄");
    EXPECT_EQ(row(0).code, "la");
    EXPECT_EQ(row(3).instruction, "点击屏幕转换飞行方向\n\n让角色穿过圈圈");
    EXPECT_EQ(row(1).title, "1234");
    EXPECT_EQ(row(47).title, "Vavido Vav");
    // These are the two types left out of the menu; their rows exist with an empty instruction.
    EXPECT_EQ(row(31).instruction, "");
    EXPECT_EQ(row(33).instruction, "");
    // The same number as in the English table: the language changes texts, not identifiers.
    EXPECT_EQ(row(48).reportNumber, 41);
    EXPECT_EQ(row(21).starScores, (std::vector<int>{3, 10, 25, 50, 100}));
}

TEST_F(GameInfoManagerTest, CurrentGameWithoutRowGetsAnEmptyOneThatStays) {
    auto* registry = GameInfoManager::getInstance();
    // With an empty store no game is chosen, and None has no row among the 38.
    ASSERT_EQ(GlobalData::getInstance()->getGameType(), GameType::None);
    GameInfo& empty = registry->getCurGameInfo();
    // The lookup itself added a row, so the count goes from 38 to 39. Code that counts or walks
    // the rows afterwards will see it.
    EXPECT_EQ(registry->gameInfos.size(), 39u);
    EXPECT_TRUE(empty.title.empty() && empty.code.empty() && empty.starScores.empty());
    EXPECT_EQ(empty.physicsType, PhysicsType::None);
    EXPECT_FALSE(empty.showBanner || empty.multiTouch);
    // The same address twice shows that the row is inserted once and then reused, not rebuilt for
    // each call.
    EXPECT_EQ(&registry->getCurGameInfo(), &empty);

    // The current row follows GlobalData at each call, so the next lookup returns another row.
    GlobalData::getInstance()->setGameType(GameType::StickHero);
    EXPECT_EQ(registry->getCurGameInfo().code, "sh");
}

TEST(LeaderBoardInfo, FormatsEitherForm) {
    // Padded fills to at least two digits, so 6 becomes 06, while 123 keeps all three. Prefixed
    // adds no zero.
    EXPECT_EQ(LeaderBoardInfo(LeaderBoardType::Padded, 6).identifier, "grp.dorvin06");
    EXPECT_EQ(LeaderBoardInfo(LeaderBoardType::Padded, 123).identifier, "grp.dorvin123");
    EXPECT_EQ(LeaderBoardInfo(LeaderBoardType::Prefixed, 3).identifier, "grp.re_dorvin_3");
}
