// The desktop program as a user starts it: bad input and missing parts give one line and
// a failing status; under X it opens a portrait window and quits cleanly when told to.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/support/XServer.h"

namespace {

const std::string kProgram = TW_BINARY_DIR "/bin/tumblewick";

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs a shell command, keeping its standard error and exit status.
Outcome run(const std::string& command) {
    Outcome result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        result.output += buffer.data();
    }
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Program, BadInputAndMissingPartsSayWhatToDo) {
    struct Case {
        const char* arguments;
        int status;
        const char* says;
    } const cases[] = {
        {"--size 12", 2, "--size: expected WIDTHxHEIGHT"},
        {"--size 50x50", 2, "between 100 and 10000"},
        {"--frobnicate", 2, "see tumblewick --help"},
        {"", 1, "no display"},
    };
    for (const Case& c : cases) {
        Outcome r = run("env -u DISPLAY -u WAYLAND_DISPLAY " + kProgram + " " + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    Outcome version = run(kProgram + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tumblewick ", 0), 0u);
}

TEST(Program, OpensAPortraitWindowAndQuitsCleanly) {
    std::string why;
    if (!test::ensureXServer(&why)) {
        GTEST_SKIP() << why;
    }
    std::string data = testing::TempDir() + "tw-program-data";
    pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Closing the window unloads the graphics driver, whose leaks can then not be told
        // from the program's; the renderer's own tests check for leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(kProgram.c_str(), "tumblewick", "--size", "300x600", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    Outcome geometry = run("timeout 60 xdotool search --sync --pid " + std::to_string(child) +
                           " --name '^Tumblewick$' getwindowgeometry");
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_NE(geometry.output.find("Geometry: 300x600"), std::string::npos) << geometry.output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(access(data.c_str(), F_OK), 0);
}

}  // namespace
