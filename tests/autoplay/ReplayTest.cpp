// Every run of the autoplay table: autoplay finds a script that wins the stars, and drive,
// playing that script, ends the round with at least their score and no fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRoundEndFrames = 60 * 30;  // without input every game soon ends

struct TableRun {
    int type, stars;
    long seed;
    std::string size;
};

std::vector<TableRun> table() {
    std::ifstream in(std::string(TW_SOURCE_DIR) + "/tools/autoplay/runs.txt");
    std::vector<TableRun> runs;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        TableRun run;
        if (line.starts_with('#') || !(words >> run.type >> run.stars >> run.seed >> run.size)) {
            continue;
        }
        runs.push_back(run);
    }
    return runs;
}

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

std::string tool(const std::string& name) {
    return std::string(TW_BINARY_DIR) + "/bin/" + name;
}

TEST(AutoplayTable, EveryRunWinsItsStarsInDrive) {
    std::vector<TableRun> runs = table();
    ASSERT_FALSE(runs.empty());
    for (const TableRun& run : runs) {
        SCOPED_TRACE("GameType " + std::to_string(run.type));
        std::string options = " --seed " + std::to_string(run.seed) + " --size " + run.size;
        std::string stars = " --stars " + std::to_string(run.stars);
        int status = 0;
        int target = std::stoi(
            output(tool("autoplay") + " " + std::to_string(run.type) + stars + " --score", &status));
        std::string script =
            output(tool("autoplay") + " " + std::to_string(run.type) + stars + options, &status);
        ASSERT_EQ(status, 0) << "autoplay found no winning run";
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
