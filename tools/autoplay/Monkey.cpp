#include "tools/autoplay/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <random>

#include "Classes/GameRows.h"

namespace autoplay {

namespace {

constexpr int kFingers = 3;
constexpr float kDesignHeight = 1920;

/// Games that have a layer but no home tile: the monkey enters them all the same.
constexpr GameType kUnlistedGames[] = {GameType::Battle, GameType::CrossGrids, GameType::BallDash,
                                       GameType::SpiderMan};

/// Every game the monkey may change to: the home grid's and the unlisted ones.
GameType gameAt(int index) {
    int rows = int(std::size(kGameRows));
    return index < rows ? kGameRows[size_t(index)].type : kUnlistedGames[size_t(index - rows)];
}

constexpr int kGames = int(std::size(kGameRows) + std::size(kUnlistedGames));

class Monkey {
public:
    Monkey(long seed, float width, float height) : random_(uint64_t(seed)), width_(width), height_(height) {}

    /// One command and the frames it takes.
    int next(std::string& out) {
        int roll = pick(100);
        if (roll < 52) {
            return touch(out);
        }
        if (roll < 82) {
            int frames = 1 + pick(40);
            out += fmt::format("wait {}\n", frames);
            return frames;
        }
        if (roll < 88) {
            out += "back\n";
        } else if (roll < 90) {
            return tapAt(out, width_ - kPauseButtonInset, height_ - kPauseButtonInset);
        } else if (roll < 92) {
            return tapAt(out, width_ / 2, height_ / 2 - kResumeButtonBelow);
        } else if (roll < 96) {
            int away = 1 + pick(90);
            out += fmt::format("background\nwait {}\nforeground\n", away);
            return away;
        } else {
            out += fmt::format("game {}\n", toInt(gameAt(pick(kGames))));
        }
        return 0;
    }

private:
    // The game's pause button sits this far in from the top-right corner; the pause
    // dialog's resume button this far below the centre.
    static constexpr float kPauseButtonInset = 90, kResumeButtonBelow = 50;

    int touch(std::string& out) {
        int finger = pick(kFingers);
        float x = float(pick(int(width_))), y = float(pick(int(height_)));
        const char* kind = !down_[size_t(finger)] ? "down" : pick(3) == 0 ? "up" : "move";
        down_[size_t(finger)] = kind[0] != 'u';
        out += fmt::format("{} {:g} {:g} {}\n", kind, x, y, finger);
        return 0;
    }

    /// A tap by a finger that is up, if there is one.
    int tapAt(std::string& out, float x, float y) {
        for (int finger = 0; finger < kFingers; ++finger) {
            if (!down_[size_t(finger)]) {
                out +=
                    fmt::format("down {:g} {:g} {}\nwait 2\nup {:g} {:g} {}\n", x, y, finger, x, y, finger);
                return 2;
            }
        }
        return 0;
    }

    int pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random_)); }

    std::mt19937_64 random_;
    float width_, height_;
    std::array<bool, kFingers> down_{};
};

}  // namespace

std::vector<int> monkeyGames() {
    std::vector<int> games;
    games.reserve(kGames);
    for (int i = 0; i < kGames; ++i) {
        games.push_back(toInt(gameAt(i)));
    }
    return games;
}

std::string monkeyScript(int frames, long seed, float width, float height) {
    // Touches are in design units over the whole canvas, whose height is the games' 1920.
    Monkey monkey(seed, kDesignHeight * width / height, kDesignHeight);
    std::string script;
    for (int played = 0; played < frames;) {
        played += monkey.next(script);
    }
    return script;
}

}  // namespace autoplay
