// Every game of autoplay's table: autoplay finds a script of human touches that wins its
// stars, and drive, playing that script, ends the round with at least their score and no
// fault (under the sanitizers in CI).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRoundEndFrames = 60 * 30;  // without input every game soon ends

/// Standard output of a command, and its exit status.
std::string output(const std::string& command, int* status) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        *status = -1;
        return text;
    }
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    *status = pclose(pipe);
    return text;
}

/// True when the script's touches are a human's: a finger changes every third frame at
/// most, and touches begin six frames apart at least.
bool humanFingers(const std::string& script) {
    std::istringstream lines(script);
    long frame = 0, lastChange = -1000, lastBegin = -1000;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "wait") {
            long frames = 0;
            words >> frames;
            frame += frames;
        } else if (command == "down" || command == "move" || command == "up") {
            if (frame - lastChange < 3 || (command == "down" && frame - lastBegin < 6)) {
                return false;
            }
            lastChange = frame;
            lastBegin = command == "down" ? frame : lastBegin;
        } else if (command != "game") {
            return false;  // touches and waits alone
        }
    }
    return true;
}

std::string tool(const std::string& name) {
    return std::string(TW_BINARY_DIR) + "/bin/" + name;
}

struct TableRun {
    int type, stars;
};

/// autoplay's own table of the games to win.
std::vector<TableRun> table() {
    int status = 0;
    std::istringstream lines(output(tool("autoplay") + " --list", &status));
    std::vector<TableRun> runs;
    for (TableRun run{}; lines >> run.type >> run.stars;) {
        runs.push_back(run);
    }
    return runs;
}

TEST(AutoplayTable, EveryRunWinsItsStarsInDrive) {
    std::vector<TableRun> runs = table();
    ASSERT_FALSE(runs.empty());
    for (const TableRun& run : runs) {
        SCOPED_TRACE("GameType " + std::to_string(run.type));
        std::string options = " --seed 1 --size 540x960";
        std::string stars = " --stars " + std::to_string(run.stars);
        int status = 0;
        int target = std::stoi(
            output(tool("autoplay") + " " + std::to_string(run.type) + stars + " --score", &status));
        std::string script =
            output(tool("autoplay") + " " + std::to_string(run.type) + stars + options, &status);
        ASSERT_EQ(status, 0) << "autoplay found no winning run";
        ASSERT_TRUE(script.starts_with("game " + std::to_string(run.type) + "\n"));
        EXPECT_TRUE(humanFingers(script));
        std::string file = testing::TempDir() + "replay-" + std::to_string(run.type) + ".txt";
        std::ofstream(file) << script << "wait " << kRoundEndFrames << "\nstate\n";
        // The graphics driver that drive's camera loads leaves allocations behind once it is
        // unloaded, where no suppression can name it; the game's own leaks are checked by
        // the tests that play it without a window.
        std::string lines = output("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + tool("drive") + options +
                                       " < " + file + " 2>/dev/null",
                                   &status);
        ASSERT_EQ(status, 0) << "drive failed";
        std::string last = lines.substr(lines.rfind('{'));
        nlohmann::json state = nlohmann::json::parse(last);
        EXPECT_EQ(state["scene"], 5) << "the round has ended";
        EXPECT_GE(state["score"].get<int>(), target);
    }
}

}  // namespace
