// The streaming music decoder and the mixer backend, heard through SDL's disk driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/sdl/MusicStream.h"
#include "engine/audio/sdl/SdlAudio.h"

namespace {

namespace fs = std::filesystem;

// A half-second tone made by ffmpeg in the given format.
fs::path tone(const std::string& name) {
    // The extension in the name tells ffmpeg which format to write, and the process id keeps
    // parallel runs apart. An empty path returned means that ffmpeg failed.
    fs::path path = fs::temp_directory_path() / ("tw-audio-" + std::to_string(getpid()) + "-" + name);
    std::string command =
        "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=0.5 -ac 2 " + path.string();
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return path;
}

// The longest run of near-silent frames of the left channel.
int longestQuiet(const std::vector<int16_t>& samples) {
    // Samples are interleaved stereo, hence the step of 2. A run is measured instead of a total
    // because a sine is briefly near zero at each crossing, while a gap keeps the run growing.
    int run = 0, longest = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
        run = std::abs(samples[i]) < 300 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(MusicStream, LoopsWithoutAGapAndEndsWhenNotLooping) {
    fs::path file = tone("loop.m4a");
    ASSERT_FALSE(file.empty()) << "ffmpeg is needed";
    std::string error;
    // 44100 * 2 * 2 = 176400 samples hold about four passes of the half-second tone, so the read
    // crosses several loop points.
    std::vector<int16_t> samples(size_t(44100) * 2 * 2);  // two seconds of stereo
    auto looping = engine::MusicStream::open(file, 44100, 2, &error);
    ASSERT_TRUE(looping) << error;
    // read() counts single samples, not frames, and a looping stream must fill the whole buffer.
    EXPECT_EQ(looping->read(samples.data(), samples.size(), true), samples.size());
    // 50 frames at 44100 a second are about 1.1 ms.
    EXPECT_LT(longestQuiet(samples), 50);  // frames: the loop points are not heard
    auto once = engine::MusicStream::open(file, 44100, 2, &error);
    size_t played = once->read(samples.data(), samples.size(), false);
    // Dividing by 2 channels and then by the rate gives seconds: 44100 samples are 0.5 s. The
    // margin allows for a codec that pads or trims the ends.
    EXPECT_NEAR(double(played) / 2 / 44100, 0.5, 0.05);
    EXPECT_TRUE(once->ended());
    fs::remove(file);
}

TEST(MusicStream, RefusesAFileThatIsNoSound) {
    fs::path file = fs::temp_directory_path() / "tw-audio-garbage.m4a";
    std::ofstream(file) << "not a sound at all";
    std::string error;
    EXPECT_FALSE(engine::MusicStream::open(file, 44100, 2, &error));
    // A refusal must also fill in the error text, and that text has to mention music.
    EXPECT_NE(error.find("music"), std::string::npos);
    fs::remove(file);
}

TEST(SdlAudio, EffectsAndMusicReachTheDevice) {
    fs::path out = fs::temp_directory_path() / ("tw-audio-out-" + std::to_string(getpid()));
    // Both variables must be set before the device is opened, as SDL reads them then. The disk
    // driver writes the mixed sound to the named file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    fs::path effect = tone("effect.mp3"), music = tone("music.m4a");
    {
        // The inner scope destroys the backend, closing the device before its file is read.
        auto audio = engine::SdlAudio::open();
        EXPECT_GE(audio->playEffect(effect, false, 1), 0);
        // A missing file is reported as -1, whereas a started effect gives a number from 0 up.
        EXPECT_EQ(audio->playEffect(fs::path("missing.mp3"), false, 1), -1);
        EXPECT_TRUE(audio->playMusic(music, true));
        // The device mixes on its own thread in real time, so the test has to wait for sound to be
        // written.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::ifstream written(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(written)), {});
    // Silence is written as zero bytes, so one other byte proves that something was heard.
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; }));
    for (const fs::path& p : {out, effect, music}) {
        fs::remove(p);
    }
}

// Each case takes its steps on a fresh device and is heard, or not, over the next 0.3 s. The
// music is held before it starts, so that none of it slips out before the hold.
TEST(SdlAudio, HeldMusicLeavesEffectsAndTheBackgroundHoldApart) {
    using Audio = engine::AudioBackend;
    fs::path out = fs::temp_directory_path() / ("tw-audio-held-" + std::to_string(getpid()));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    fs::path effect = tone("held-effect.mp3"), music = tone("held-music.m4a");
    ASSERT_FALSE(effect.empty() || music.empty()) << "ffmpeg is needed";
    // These wrap the calls that need arguments, so they can stand in a step list beside plain
    // member functions such as pauseMusic; std::function calls both kinds with the backend.
    auto playMusic = [&](Audio& a) { a.playMusic(music, true); };
    auto playEffect = [&](Audio& a) { a.playEffect(effect, false, 1); };
    struct Case {
        const char* name;
        std::vector<std::function<void(Audio&)>> steps;
        bool heard;
    };
    // Two holds are told apart: one on the music and one on everything. Resuming all must not
    // release held music, and releasing the music must not sound it while everything is held. The
    // effect case shows that a music hold leaves effects alone.
    const std::vector<Case> cases = {
        {"a tune started while held", {&Audio::pauseMusic, playMusic}, false},
        {"an effect that sounds on when the music is held",
         {playEffect, &Audio::pauseMusic, playMusic},
         true},
        {"held, then released", {&Audio::pauseMusic, playMusic, &Audio::resumeMusic}, true},
        {"the background comes and goes",
         {&Audio::pauseMusic, playMusic, &Audio::pauseAll, &Audio::resumeAll},
         false},
        {"released in the background",
         {&Audio::pauseAll, playMusic, &Audio::pauseMusic, &Audio::resumeMusic},
         false},
    };
    for (const Case& c : cases) {
        {
            // A new backend for each case, gone at the end of this scope, so no hold carries over
            // and the file is complete when read.
            auto audio = engine::SdlAudio::open();
            for (const auto& step : c.steps) {
                step(*audio);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::ifstream written(out, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(written)), {});
        // Shows that the device really ran; without this, a file left empty would pass as silence
        // in the cases that expect none.
        EXPECT_GT(bytes.size(), 10000u) << c.name;
        EXPECT_EQ(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; }), c.heard) << c.name;
    }
    for (const fs::path& p : {out, effect, music}) {
        fs::remove(p);
    }
}

}  // namespace
