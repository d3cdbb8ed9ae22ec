// The desktop program played through a real X server: a real pointer clicks the first page's
// play button and a home tile, the window's pixels change, and the button's sound reaches
// SDL's disk audio driver; the back key on the first page ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/WindowPixels.h"
#include "tests/support/XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kProgram = TW_BINARY_DIR "/bin/tumblewick";
constexpr int kWidth = 270, kHeight = 480;
constexpr auto kPatience = 90s;  // a loaded machine under the sanitizers is slow to start

/// One capture of the window, as 0xRRGGBB values row by row.
struct Picture {
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(float fx, float fy) const {
        return pixels.empty() ? 0 : pixels[size_t(int(fy * kHeight)) * kWidth + size_t(int(fx * kWidth))];
    }
    /// The share of pixels that clearly differ from another capture.
    float differenceFrom(const Picture& other) const {
        if (pixels.size() != other.pixels.size() || pixels.empty()) {
            return 1;
        }
        size_t changed = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            changed += distance(pixels[i], other.pixels[i]) > 48;
        }
        return float(changed) / float(pixels.size());
    }
    static int distance(std::uint32_t a, std::uint32_t b) {
        int sum = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        }
        return sum;
    }
};

bool isYellow(std::uint32_t rgb) {
    return (rgb >> 16) > 200 && ((rgb >> 8) & 255) > 150 && (rgb & 255) < 110;
}

bool waitFor(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::string output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) {
        text += buffer;
    }
    pclose(pipe);
    return text;
}

/// The program in a window of its own, with a fresh data folder and sound written to a file.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // A server of its own, so that the pointer it moves is nobody's.
        unsetenv("DISPLAY");
        std::string why;
        if (!test::ensureXServer(&why)) {
            GTEST_SKIP() << why;
        }
        folder_ = fs::path(testing::TempDir()) / ("tw-real-window-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        launch();
        window_ = std::strtoul(output("timeout 60 xdotool search --sync --pid " + std::to_string(child_) +
                                      " --name '^Tumblewick$' | head -1")
                                   .c_str(),
                               nullptr, 10);
        ASSERT_NE(window_, 0u) << "no window appeared";
    }

    void TearDown() override {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            int status = 0;
            waitpid(child_, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        fs::remove_all(folder_);
    }

    void launch() {
        std::string data = (folder_ / "data").string(), sound = audioFile().string();
        child_ = fork();
        if (child_ != 0) {
            return;
        }
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", sound.c_str(), 1);
        setenv("LANG", "en_US.UTF-8", 1);
        // Closing the window unloads the graphics driver, whose leaks can then not be told
        // from the program's; the renderer's own tests check for leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        execl(kProgram.c_str(), "tumblewick", "--size", size.c_str(), "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }

    fs::path audioFile() const { return folder_ / "sound.raw"; }

    Picture capture() const { return {test::readWindowPixels(window_, kWidth, kHeight)}; }

    /// A real pointer press at a point given as fractions of the window's size.
    void click(float fx, float fy) {
        std::string command = "xdotool mousemove --window " + std::to_string(window_) + " " +
                              std::to_string(int(fx * kWidth)) + " " + std::to_string(int(fy * kHeight)) +
                              " mousedown 1 sleep 0.1 mouseup 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// The 16-bit samples the driver has written from a byte offset on.
    std::vector<std::int16_t> samples(std::uintmax_t from) const {
        std::ifstream file(audioFile(), std::ios::binary);
        file.seekg(std::streamoff(from));
        std::vector<std::int16_t> values;
        std::int16_t value;
        while (file.read(reinterpret_cast<char*>(&value), sizeof value)) {
            values.push_back(value);
        }
        return values;
    }

    std::uintmax_t soundWritten() const {
        std::error_code error;
        std::uintmax_t size = fs::file_size(audioFile(), error);
        return error ? 0 : size & ~std::uintmax_t(1);
    }

    /// True once the last fifth of a second of sound is silence.
    bool quiet() const {
        constexpr std::uintmax_t kTail = std::uintmax_t(44100) / 5 * 2 * 2;
        std::uintmax_t size = soundWritten();
        if (size < kTail) {
            return false;
        }
        for (std::int16_t v : samples(size - kTail)) {
            if (v != 0) {
                return false;
            }
        }
        return true;
    }

    fs::path folder_;
    pid_t child_ = 0;
    unsigned long window_ = 0;
};

// Points on the first page and the home grid, as fractions of the window.
constexpr float kPlayX = 0.4f, kPlayY = 0.49f;  // on the play button's yellow disc, off its arrow
constexpr float kMusicX = 0.5f, kMusicY = 0.854f;
constexpr float kTileX = 0.25f, kTileY = 0.25f;  // the first home tile

TEST_F(RealWindow, ClicksChangeThePictureAndPlaySound) {
    Picture firstPage;
    ASSERT_TRUE(waitFor([&] { return isYellow((firstPage = capture()).at(kPlayX, kPlayY)); }))
        << "the first page never showed";

    // With the music off, the next sound can only be the button's.
    click(kMusicX, kMusicY);
    ASSERT_TRUE(waitFor([&] { return quiet(); })) << "the music never stopped";
    std::uintmax_t before = soundWritten();
    click(kPlayX, kPlayY);
    Picture home;
    EXPECT_TRUE(waitFor([&] { return (home = capture()).differenceFrom(firstPage) > 0.08f; }))
        << "the play button did not lead anywhere";
    EXPECT_TRUE(waitFor([&] {
        for (std::int16_t v : samples(before)) {
            if (v != 0) return true;
        }
        return false;
    })) << "the button's sound never reached the audio driver";

    // The grid slides in; click its first tile once it stands still.
    ASSERT_TRUE(waitFor([&] {
        Picture previous = home;
        std::this_thread::sleep_for(300ms);
        return (home = capture()).differenceFrom(previous) < 0.001f;
    }));
    click(kTileX, kTileY);
    EXPECT_TRUE(waitFor([&] { return capture().differenceFrom(home) > 0.08f; }))
        << "the tile did not start its game";
}

}  // namespace

TEST_F(RealWindow, TheBackKeyOnTheFirstPageEndsTheProgram) {
    ASSERT_TRUE(waitFor([&] { return isYellow(capture().at(kPlayX, kPlayY)); }))
        << "the first page never showed";
    ASSERT_EQ(std::system(("xdotool key --window " + std::to_string(window_) + " Escape").c_str()), 0);
    int status = -1;
    EXPECT_TRUE(waitFor([&] { return waitpid(child_, &status, WNOHANG) == child_; })) << "still running";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    child_ = 0;
}
