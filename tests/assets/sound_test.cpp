// Builds the music and effects from their sources and holds them to the measured standard:
// nothing silent, clipping or late, tunes that loop cleanly at even loudness, scores in time
// and key. A broken score must stop the build and name the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The status is what pclose returns: 0 when the command exits with 0, and -1 also when the pipe
// could not be opened.
struct Outcome {
    int status;
    std::string output;
};

// Error output is merged into the same pipe, so that a failed expectation can print the script's
// own message.
Outcome run(const std::string& command) {
    Outcome result{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    // Reads to the end before pclose, which waits for the command. A line longer than the buffer
    // arrives in pieces and is joined again.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    result.status = pclose(pipe);
    return result;
}

const fs::path kSource = TW_SOURCE_DIR;
const std::string kPython = "/usr/bin/python3 ";

// The process id keeps test processes running side by side apart, and leftovers under the same
// name are cleared first.
fs::path scratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("tw_sound_" + name + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(Sound, BuiltFilesMeetTheMeasuredStandard) {
    const fs::path out = scratch("out");
    // The cache lies outside the scratch directory, so it outlasts the cleanup and later runs can
    // use it.
    const std::string cache = (kSource / "build" / ".assets-cache").string();
    Outcome build = run(kPython + (kSource / "assets/sound/build_sound.py").string() + " --out " +
                        out.string() + " --cache " + cache);
    ASSERT_EQ(build.status, 0) << build.output;
    Outcome measure = run(kPython + (kSource / "assets/sound/measure.py").string() + " " + out.string());
    EXPECT_EQ(measure.status, 0) << measure.output;
    EXPECT_TRUE(fs::exists(out / "res/music/bg_scene_10.m4a"));
    EXPECT_TRUE(fs::exists(out / "res/sound/sound_gl_coin.mp3"));
    fs::remove_all(out);
}

TEST(Sound, ABarOutOfTimeStopsTheBuildNamingTheTune) {
    // The tune is spoiled in a copy, leaving the real sources untouched.
    const fs::path copy = scratch("src");
    fs::copy(kSource / "assets/sound", copy, fs::copy_options::recursive);
    const fs::path tune = copy / "tunes/bg_scene_3.abc";
    std::ifstream in(tune);
    std::stringstream text;
    text << in.rdbuf();
    std::string abc = text.str();
    const std::string bar = "\"D\"d3 d2 z:|";
    // Must stop the test here: replace() throws when given npos as its position.
    ASSERT_NE(abc.find(bar), std::string::npos);
    // Dropping the rest z cuts the bar from 3 + 2 + 1 = 6 units to 5.
    abc.replace(abc.find(bar), bar.size(), "\"D\"d3 d2:|");
    // The temporary stream closes at the end of this statement, so the whole tune is on disk
    // before the build reads it.
    std::ofstream(tune) << abc;
    Outcome build = run(kPython + (copy / "build_sound.py").string() + " --out " + (copy / "out").string() +
                        " --cache " + (copy / "cache").string());
    EXPECT_NE(build.status, 0);
    EXPECT_NE(build.output.find("bg_scene_3.abc: bar 8"), std::string::npos) << build.output;
    fs::remove_all(copy);
}
