// Many short rounds of every menu game, each ended the way a player ends it (the game-over
// screen's back key, its play-again button, the hero dialog, the pause dialog's home button),
// with the counts of the whole program sampled at home: nothing may pile up from round to
// round. TW_ENDURANCE_ROUNDS sets the number of rounds (a long run prints its figures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include "Classes/GameRows.h"
#include "tests/tools/DriveProcess.h"

namespace {

int envOr(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Spot {
    int x, y;
};

/// The topmost showing picture of that name.
std::optional<Spot> find(const nlohmann::json& tree, const std::string& picture) {
    std::optional<Spot> spot;
    for (const auto& item : tree) {
        if (item.value("picture", "") == picture) {
            spot = Spot{int(item["x"].get<double>()), int(item["y"].get<double>())};
        }
    }
    return spot;
}

class Rounds {
public:
    explicit Rounds(DriveProcess& drive) : drive_(drive) {}

    int scene() { return drive_.query("state").value("scene", -1); }

    bool tapPicture(const std::string& picture) {
        auto spot = find(drive_.query("tree"), picture);
        if (spot) {
            drive_.send("tap " + std::to_string(spot->x) + " " + std::to_string(spot->y) + "\nwait 20");
        }
        return spot.has_value();
    }

    /// Random taps in the middle of the screen until the round is over or long enough.
    void play() {
        std::uniform_int_distribution<int> x(100, 980), y(250, 1600), pause(4, 24);
        for (int step = 0; step < 40; ++step) {
            drive_.send("tap " + std::to_string(x(chance_)) + " " + std::to_string(y(chance_)) + "\nwait " +
                        std::to_string(pause(chance_)));
            if (step % 4 == 3 && scene() != 4) {
                return;
            }
        }
    }

    /// Ends the round, a different way each time, and comes home.
    bool goHome(int round) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            int now = scene();
            if (now == 3) {
                return true;
            }
            if (now == 5) {
                gameOvers += attempt == 0;
                if (round % 5 == 1 && attempt == 0 && tapPicture("btn_again.png")) {
                    play();  // a second round of the same game
                    continue;
                }
                if (round % 5 == 2 && attempt == 0 && tapPicture("btn_theme.png")) {
                    tapPicture("btn_close.png");
                }
                drive_.send("back\nwait 10");
            } else if (now == 4) {
                paused += attempt == 0;
                if (!tapPicture("btn_pause.png")) {
                    drive_.send("wait 60");  // the card or the game's own pause may be in the way
                    continue;
                }
                tapPicture("btn_home.png");
            } else {
                drive_.send("back\nwait 30");
            }
        }
        return scene() == 3;
    }

    int gameOvers = 0, paused = 0;  // how the rounds ended

private:
    DriveProcess& drive_;
    std::mt19937 chance_{7};
};

struct Sample {
    int round;
    nlohmann::json state;
};

}  // namespace

TEST(Endurance, RoundsOfEveryGameLeaveNodesListenersObserversAndObjectsLevel) {
    const int games = int(std::size(kMenuOrder));
    const int rounds = envOr("TW_ENDURANCE_ROUNDS", 2 * games);
    const int every = envOr("TW_ENDURANCE_EVERY", std::max(1, rounds / 10));
    DriveProcess drive({"--seed", "5"});
    Rounds player(drive);
    std::vector<Sample> samples;
    for (int round = 1; round <= rounds; ++round) {
        int type = toInt(kMenuOrder[(round - 1) % games]);
        drive.send("game " + std::to_string(type) + "\nwait 30");
        player.play();
        ASSERT_TRUE(player.goHome(round)) << "round " << round << " of game " << type << " never came home";
        if (round % every == 0) {
            drive.send("wait 60");  // what the last screens let go is freed by now
            samples.push_back({round, drive.query("state")});
        }
    }
    ASSERT_EQ(drive.finish(), 0);

    // The first round of each game loads its pictures for good, so the counts are compared
    // from the first sample after every game has been played once.
    const Sample* base = nullptr;
    auto count = [](const Sample& sample, const char* name) { return sample.state.value(name, -1LL); };
    for (const Sample& sample : samples) {
        std::cout << "round " << sample.round << ": nodes " << count(sample, "nodes") << ", listeners "
                  << count(sample, "listeners") << ", observers " << count(sample, "observers")
                  << ", objects " << count(sample, "objects") << " (pooled " << count(sample, "pooled")
                  << "), heap " << count(sample, "heap") / 1024 << " KiB, errors " << count(sample, "errors")
                  << "\n";
        EXPECT_EQ(count(sample, "scene"), 3);
        if (sample.round < games) {
            continue;
        }
        if (!base) {
            base = &sample;
            continue;
        }
        for (const char* name : {"nodes", "listeners", "observers"}) {
            EXPECT_EQ(count(sample, name), count(*base, name)) << name << " after round " << sample.round;
        }
        EXPECT_EQ(count(sample, "objects") - count(sample, "pooled"),
                  count(*base, "objects") - count(*base, "pooled"))
            << "objects outside the sprite pool after round " << sample.round;
    }
    std::cout << rounds << " rounds: " << player.gameOvers << " ended on the game-over screen, "
              << player.paused << " by the pause dialog\n";
    ASSERT_NE(base, nullptr) << "too few rounds to compare";
}
