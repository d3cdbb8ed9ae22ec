// The program killed outright (SIGKILL) at random moments of a game over (the best score,
// the grade and the coins written) and of a hero bought with coins, over one store on disk
// that lives through all the kills. After each kill the store must open and hold either
// everything that moment committed or nothing of it. TW_KILLS sets the number of kills (a
// long run prints its figures) and TW_KILL_SEED the chance of where they fall.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "tests/tools/DriveProcess.h"

namespace {

namespace fs = std::filesystem;

// The stick game (21): a short round that earns a star.
constexpr const char* kBest = "GameObjectType_21_0";
constexpr const char* kStars = "GameObjectType_21_2";
constexpr const char* kCoins = "UserDataKey__2_4";
constexpr const char* kHeroId = "UserDataKey__2_3";
constexpr const char* kHero = "hero_unlocked__2_1";  // the hero next to the first on the carousel

// A round of the stick game that scores 3: three short sticks, then one far too long.
constexpr const char* kRound =
    "game 21\ndown 540 960\nwait 3\nup 540 960\nwait 6\ndown 540 960\nwait 3\nup 540 960\nwait 6\n"
    "down 540 960\nwait 35\nup 540 960\nwait 102\nwait 120\ndown 540 960\nwait 100\nup 540 960\n";
// From the first page into the hero dialog, turned to the first locked hero.
constexpr const char* kToHeroes =
    "tap 240 280\nwait 40\ndown 800 900\nwait 3\nmove 600 900\nwait 3\nmove 400 900\nwait 3\n"
    "move 300 900\nwait 3\nup 300 900\nwait 60\n";
constexpr const char* kBuy = "tap 540 380\nwait 150\n";
constexpr const char* kGameOver = "wait 250\n";
constexpr int kBuyFrames = 120;       // the tap's frames and the flight of the coins, and after
constexpr int kGameOverFrames = 240;  // the fall of the hero, the switch and the screen
constexpr double kInstant = 0.006;    // seconds: a few frames, one of which may write the store

int envOr(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

int intOf(const nlohmann::json& store, const char* key) {
    if (!store.contains(key)) {
        return 0;
    }
    const auto& v = store[key];
    return v.is_boolean() ? int(v.get<bool>()) : v.get<int>();
}

bool ownsHero(const nlohmann::json& store) {
    return store.contains(kHero) && store[kHero].is_boolean() && store[kHero].get<bool>();
}

/// What one moment of play commits, all at once or not at all.
struct Expected {
    bool purchase = false;
    int coins = 0;  // before
    int gain = 0;   // coins after, less before, when it is committed
    int best = 0;   // the best score when committed
    int stars = 0;  // the grade when committed
};

enum class Outcome { Nothing, Whole, Torn };

Outcome judge(const Expected& e, const nlohmann::json& store) {
    int coins = intOf(store, kCoins);
    if (e.purchase) {
        if (!ownsHero(store) && coins == e.coins) {
            return Outcome::Nothing;
        }
        if (ownsHero(store) && coins == e.coins + e.gain) {
            return Outcome::Whole;
        }
        return Outcome::Torn;
    }
    int best = intOf(store, kBest), stars = intOf(store, kStars);
    if (best == 0 && stars == 0 && coins == e.coins) {
        return Outcome::Nothing;
    }
    if (best == e.best && stars == e.stars && coins == e.coins + e.gain) {
        return Outcome::Whole;
    }
    return Outcome::Torn;
}

/// Sets up the moment on a launched drive: known coins, the record or the hero not yet had.
void prepare(DriveProcess& drive, bool purchase, int coins) {
    std::ostringstream lines;
    lines << "set " << kCoins << " " << coins << "\nset " << kHeroId << " 0\n";
    if (purchase) {
        lines << "set " << kHero << " 0\nwait 200\n" << kToHeroes;
    } else {
        lines << "set " << kBest << " 0\nset " << kStars << " 0\n" << kRound;
    }
    drive.send(lines.str());
}

std::vector<std::string> options(const fs::path& folder) {
    return {"--seed", "1", "--data-dir", folder.string()};
}

struct Reference {
    Expected expected;
};

/// The moment played through without a kill: what it commits.
Reference reference(const fs::path& folder, bool purchase) {
    fs::remove_all(folder);
    DriveProcess drive(options(folder));
    Reference ref;
    ref.expected.purchase = purchase;
    ref.expected.coins = 3000;
    prepare(drive, purchase, ref.expected.coins);
    drive.send(purchase ? kBuy : kGameOver);
    nlohmann::json store = drive.query("store");
    drive.finish();
    ref.expected.gain = intOf(store, kCoins) - ref.expected.coins;
    ref.expected.best = intOf(store, kBest);
    ref.expected.stars = intOf(store, kStars);
    return ref;
}

}  // namespace

TEST(Kill, EveryKillLeavesAStoreThatOpensWithEachMomentWholeOrUndone) {
    const int kills = envOr("TW_KILLS", 12);  // about two minutes under the sanitizers
    fs::path root = fs::path(testing::TempDir()) / ("kill_" + std::to_string(getpid()));
    Reference over = reference(root / "reference", false), buy = reference(root / "reference", true);
    // The references themselves commit their moment: a star and coins, a hero for its price.
    ASSERT_EQ(over.expected.best, 3);
    ASSERT_GT(over.expected.gain, 0);
    ASSERT_LT(buy.expected.gain, 0);

    fs::path folder = root / "store";
    fs::remove_all(folder);
    std::mt19937 chance(unsigned(envOr("TW_KILL_SEED", 11)));
    int outcomes[3] = {};
    int opened = 0;
    Expected pending;
    bool killedOnce = false;
    for (int kill = 0; kill <= kills; ++kill) {
        fs::path errors = root / "errors.txt";
        fs::remove(errors);
        DriveProcess drive(options(folder), errors.string());
        nlohmann::json store = drive.query("store");
        if (!store.is_object()) {
            drive.finish();
            std::ifstream lines(errors);
            std::cout << lines.rdbuf();
        }
        ASSERT_TRUE(store.is_object()) << "the store did not open after kill " << kill;
        ++opened;
        if (killedOnce) {
            Outcome outcome = judge(pending, store);
            ++outcomes[int(outcome)];
            EXPECT_NE(outcome, Outcome::Torn) << "kill " << kill << " left " << store.dump();
        }
        if (kill == kills) {
            drive.finish();
            break;
        }
        bool purchase = kill % 2 == 1;
        const Reference& ref = purchase ? buy : over;
        pending = ref.expected;
        pending.coins = std::uniform_int_distribution<int>(2000, 9000)(chance);
        prepare(drive, purchase, pending.coins);
        // A random frame of the moment's window, then a random instant of the next few frames,
        // which may fall in the middle of writing the store.
        int frames = std::uniform_int_distribution<int>(0, purchase ? kBuyFrames : kGameOverFrames)(chance);
        drive.query(std::string(purchase ? "tap 540 380\n" : "") + "wait " + std::to_string(frames) +
                    "\nstate");
        drive.send("wait 3");
        std::this_thread::sleep_for(
            std::chrono::duration<double>(std::uniform_real_distribution<double>(0, kInstant)(chance)));
        drive.kill();
        killedOnce = true;
    }
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        movedAside |= entry.path().filename().string().find("damaged") != std::string::npos;
    }
    EXPECT_FALSE(movedAside) << "a kill damaged the store";
    std::cout << kills << " kills: the store opened " << opened << " times; " << outcomes[0]
              << " moments undone, " << outcomes[1] << " whole, " << outcomes[2] << " torn\n";
    fs::remove_all(root);
}
