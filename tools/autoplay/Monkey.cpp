#include "tools/autoplay/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <random>

#include "Classes/GameRows.h"

namespace autoplay {

namespace {

constexpr int kFingers = 3;

class Monkey {
public:
    Monkey(long seed, float width, float height) : random_(uint64_t(seed)), width_(width), height_(height) {}

    /// One command and the frames it takes.
    int next(std::string& out) {
        int roll = pick(100);
        if (roll < 55) {
            return touch(out);
        }
        if (roll < 85) {
            int frames = 1 + pick(40);
            out += fmt::format("wait {}\n", frames);
            return frames;
        }
        if (roll < 91) {
            out += "back\n";
        } else if (roll < 95) {
            int away = 1 + pick(90);
            out += fmt::format("background\nwait {}\nforeground\n", away);
            return away;
        } else {
            const GameRow& row = kGameRows[size_t(pick(int(std::size(kGameRows))))];
            out += fmt::format("game {}\n", toInt(row.type));
        }
        return 0;
    }

private:
    int touch(std::string& out) {
        int finger = pick(kFingers);
        float x = float(pick(int(width_))), y = float(pick(int(height_)));
        const char* kind = !down_[size_t(finger)] ? "down" : pick(3) == 0 ? "up" : "move";
        down_[size_t(finger)] = kind[0] != 'u';
        out += fmt::format("{} {:g} {:g} {}\n", kind, x, y, finger);
        return 0;
    }

    int pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random_)); }

    std::mt19937_64 random_;
    float width_, height_;
    std::array<bool, kFingers> down_{};
};

}  // namespace

std::string monkeyScript(int frames, long seed, float width, float height) {
    Monkey monkey(seed, width, height);
    std::string script;
    for (int played = 0; played < frames;) {
        played += monkey.next(script);
    }
    return script;
}

}  // namespace autoplay
