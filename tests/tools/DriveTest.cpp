// Runs the drive program on small scripts and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run left behind: its exit status, -1 unless it exited normally, and one parsed value
// for each line printed.
struct DriveRun {
    int status = -1;
    std::vector<nlohmann::json> lines;
};

// Feeds the script to the program through a shell and collects its standard output until it ends.
// The process id and a running number keep the input files of parallel or repeated runs apart.
DriveRun drive(const std::string& script, const std::string& options = {}) {
    static int runs = 0;
    std::string input =
        testing::TempDir() + "drive_" + std::to_string(getpid()) + "_" + std::to_string(runs++);
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the shell opens it.
    std::ofstream(input) << script;
    std::string command = std::string(TW_BINARY_DIR "/bin/drive ") + options + " < " + input + " 2>/dev/null";
    DriveRun run;
    FILE* out = popen(command.c_str(), "r");
    char buffer[1 << 16];
    std::string text;
    // Pieces are joined before being split into lines, so a line longer than the buffer still
    // parses as one value.
    while (out && fgets(buffer, sizeof buffer, out)) {
        text += buffer;
    }
    // If the pipe could not be opened, -1 does not count as a normal exit, so the status stays -1.
    int status = out ? pclose(out) : -1;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Output that is not JSON throws here and fails the calling test.
        run.lines.push_back(nlohmann::json::parse(line));
    }
    return run;
}

TEST(Drive, LaunchesTheGameAndAnswersEachQueryWithOneLine) {
    DriveRun run = drive("state\nwait 120\nstate\ntree\nset UserDataKey__2_4 7\nstore\nlog\n");
    ASSERT_EQ(run.status, 0);
    // Seven commands give five lines, since wait and set print nothing.
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[0]["scene"], 1);
    EXPECT_EQ(run.lines[0]["width"], 1080.0);
    EXPECT_EQ(run.lines[1]["frame"], 120);
    EXPECT_EQ(run.lines[1]["scene"], 2);  // the first page, after the loading screen
    EXPECT_FALSE(run.lines[2].empty());
    EXPECT_TRUE(run.lines[2][0].contains("picture"));
    EXPECT_EQ(run.lines[3]["UserDataKey__2_4"], 7);
    bool menuMusic = false;
    for (const auto& entry : run.lines[4]) {
        menuMusic |= entry["kind"] == "music" && entry["name"] == "bg_menu.m4a";
    }
    EXPECT_TRUE(menuMusic);
}

TEST(Drive, EntersAGameAndTellsItsScore) {
    DriveRun run = drive("game 0\nstate\nwait 60\ntap 540 900\nwait 30\nstate\n", "--size 432x960 --lang zh");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0]["scene"], 4);
    EXPECT_EQ(run.lines[0]["game"], 0);
    // The width is 432 doubled, as the window's 960 doubles to a height of 1920.
    EXPECT_EQ(run.lines[0]["width"], 864.0);
    EXPECT_GE(run.lines[1]["score"], 1);
}

TEST(Drive, TellsTheRunningRoundsScoreOnceARoundHasEnded) {
    // The runner crashes into the first thorns without a jump; the second round has just begun.
    DriveRun run = drive("game 38\ntap 540 960\nwait 400\nstate\ngame 38\ntap 540 960\nwait 20\nstate\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0]["scene"], 5);  // the game-over screen, with the round's score
    EXPECT_GE(run.lines[0]["score"], 10);
    EXPECT_EQ(run.lines[1]["scene"], 4);
    EXPECT_GE(run.lines[1]["score"], 1);
    // A lower score than the finished round's shows that the answer comes from the new round, not
    // from the one left behind.
    EXPECT_LT(run.lines[1]["score"], run.lines[0]["score"]);
}

TEST(Drive, ABadCommandEndsTheRunWithStatusTwo) {
    // Covers unknown words, missing, surplus and non-numeric arguments, and a fractional value for
    // set.
    for (const char* bad : {"jump\n", "wait\n", "wait many\n", "tap 1\n", "down 1 2 3 4\n", "shot\n",
                            "host resetGameInfo 1\n", "set KEY 1.5\n"}) {
        DriveRun run = drive(std::string("state\n") + bad + "state\n");
        EXPECT_EQ(run.status, 2) << bad;
        // One line means the first state was answered and the one after the bad command was not.
        EXPECT_EQ(run.lines.size(), 1u) << bad;
    }
}

TEST(Drive, ShotDrawsTheFrameWithTheRealRenderer) {
    std::string file = testing::TempDir() + "drive_shot_" + std::to_string(getpid()) + ".png";
    // Removes any file left under this name, so the size check below can only see a picture from
    // this run.
    std::filesystem::remove(file);
    DriveRun run = drive("wait 120\nshot " + file + "\nshot " + file + " bodies\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_GE(run.lines[0]["drawCalls"], 1);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace

TEST(Drive, ShowsThePiecesThatNoScreenOpens) {
    // Entries without a picture compare as an empty string, so they are passed over instead of
    // raising an error.
    auto shows = [](const nlohmann::json& tree, const std::string& picture) {
        for (const auto& entry : tree) {
            if (entry.value("picture", "") == picture) {
                return true;
            }
        }
        return false;
    };
    DriveRun run = drive("wait 120\nshow friendcode\nwait 1\ntree\ngame 36\nshow continue\nwait 1\ntree\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(shows(run.lines[0], "text_fcinfo.png"));
    EXPECT_TRUE(shows(run.lines[1], "continue.png"));
    // The continue offer reaches for the running round, so it shows only in a game.
    EXPECT_EQ(drive("wait 120\nshow continue\n").status, 2);
    // An unknown piece ends the run with status 2, just as a malformed command does.
    EXPECT_EQ(drive("show nothing\n").status, 2);
}
