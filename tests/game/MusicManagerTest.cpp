/*
 * Drives the music manager and the gather sound player against a recording backend, so that calls
 * can be checked without sound. Requests pass from the manager through the audio engine to the
 * recorder, where paths, handles and counters are read back. Some settings are also checked in the
 * stored user data, and pausing is triggered through the notification centre.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/GatherSoundPlayer.h"
#include "Classes/MusicManager.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

namespace {

// Runs a harness with the recorder as the engine's backend. The recorder is a member of the
// fixture, so TearDown detaches it before it is destroyed and the engine keeps no dangling
// pointer.
class MusicTest : public testing::Test {
protected:
    void SetUp() override { engine::AudioEngine::instance().setBackend(&audio); }
    void TearDown() override { engine::AudioEngine::instance().setBackend(nullptr); }

    MusicManager* music() { return MusicManager::getInstance(); }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The size test comes first because the unsigned subtraction would wrap for a text shorter
        // than the ending.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    harness::Harness game;
    AudioRecorder audio;
};

TEST_F(MusicTest, EffectNumbersNameTheirFiles) {
    struct Case {
        int number;
        const char* file;
    };
    // Numbers 15 and 23 share a file, and so do 22 and 32. 46 and -1 lie just outside the valid
    // range and give an empty name.
    for (Case c :
         {Case{0, "sound_jump01.mp3"}, Case{9, "sound_bump03.mp3"}, Case{12, "sound_gl_button.mp3"},
          Case{15, "sound_gl_power.mp3"}, Case{23, "sound_gl_power.mp3"}, Case{22, "sound_la_fast.mp3"},
          Case{32, "sound_la_fast.mp3"}, Case{45, "sound_cg_pipe02.mp3"}, Case{46, ""}, Case{-1, ""}}) {
        EXPECT_EQ(music()->getEffectFileName(static_cast<EffectType>(c.number)), c.file) << c.number;
    }
    music()->preloadEffects();
    EXPECT_EQ(audio.preloaded.size(), 46u);
    // Numbers 0 to 45 make 46 requests; the two shared files leave 44 different paths.
    EXPECT_EQ(std::set<std::string>(audio.preloaded.begin(), audio.preloaded.end()).size(), 44u);
}

TEST_F(MusicTest, EffectsOffPlayNothing) {
    music()->changeEffectState(false);
    EXPECT_EQ(music()->playEffect(EffectType::Coin), -1);
    // With effects off the manager returns -1 and the backend hears nothing.
    EXPECT_EQ(music()->playGlobalCrash(), -1);
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::EffectsOn), 0);

    music()->changeEffectState(true);
    // A crash starts the same file twice, which uses handles 1 and 2; the returned one is the
    // second.
    EXPECT_EQ(music()->playGlobalCrash(), 2);
    EXPECT_EQ(audio.effects, (std::vector<std::string>(2, audio.effects.at(0))));
    EXPECT_TRUE(endsWith(audio.effects[0], "sound_bump03.mp3"));
}

TEST_F(MusicTest, ALoopingEffectCanBeStoppedByItsNumber) {
    music()->stopEffect(EffectType::Gather);  // never looped: nothing to stop
    int id = music()->playEffect(EffectType::Gather, true);
    music()->stopEffect(EffectType::Gather);
    // Exactly one handle: the early stop above must not have reached the backend with some other
    // number.
    EXPECT_EQ(audio.stopped, std::set<int>{id});
}

TEST_F(MusicTest, GameTracksAreDrawnUniformlyFromTen) {
    std::map<std::string, int> draws;
    // Ten tracks over 2000 draws average 200 each, with a standard deviation of about 13. The
    // bound of 140 lies more than four deviations below, so a uniform draw fails very rarely.
    for (int i = 0; i < 2000; ++i) {
        ++draws[music()->getMusicFileName(MusicType::Game)];
    }
    ASSERT_EQ(draws.size(), 10u);
    for (const auto& [file, count] : draws) {
        EXPECT_GT(count, 140) << file;
    }
    EXPECT_TRUE(draws.contains("bg_scene_1.m4a") && draws.contains("bg_scene_10.m4a"));
    EXPECT_EQ(music()->getMusicFileName(MusicType::Menu), "bg_menu.m4a");
    // None has no base name, so only the extension is left.
    EXPECT_EQ(music()->getMusicFileName(MusicType::None), ".m4a");
}

TEST_F(MusicTest, MusicOffOnlyRecordsTheTypeUntilSwitchedOn) {
    music()->playBackgroundMusic(MusicType::Menu);
    EXPECT_EQ(audio.musicVolume, 0.5f);
    music()->changeMusicState(false);
    EXPECT_EQ(audio.musicStops, 1);
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicPlaying());
    music()->playBackgroundMusic(MusicType::Game);
    // Still only the menu music: with music off, the request changes the current type and starts
    // nothing.
    EXPECT_EQ(audio.music.size(), 1u);
    EXPECT_EQ(music()->getCurrentMusicType(), MusicType::Game);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::MusicOn), 0);

    music()->changeMusicState(true);
    music()->changeMusicState(true);  // unchanged: nothing more
    ASSERT_EQ(audio.music.size(), 2u);
    // Searched for rather than compared, because the track is drawn at random and the path has
    // more before the file name.
    EXPECT_TRUE(audio.music[1].find("bg_scene_") != std::string::npos);
}

TEST_F(MusicTest, PausedMusicLeavesEffectsPlaying) {
    music()->playBackgroundMusic(MusicType::Menu);
    engine::NotificationCenter::instance().post("EVENT_PAUSE_MUSIC");
    EXPECT_EQ(audio.musicPauses, 1);
    EXPECT_EQ(music()->playEffect(EffectType::Coin), 1);
    ASSERT_EQ(audio.effects.size(), 1u);
    EXPECT_TRUE(endsWith(audio.effects[0], "sound_gl_coin.mp3"));
    // The tune is only held: it counts as playing, so the scene's music node starts no other.
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicPlaying());
    engine::NotificationCenter::instance().post("EVENT_RESUME_MUSIC");
    EXPECT_EQ(audio.musicResumes, 1);
    // None of these counters can go down, so a sum of zero shows that the broader calls, which
    // would affect effects or end the tune, were not used.
    EXPECT_EQ(audio.pauses + audio.resumes + audio.allStops + audio.musicStops, 0);
    // Resuming continues the held tune instead of starting another.
    EXPECT_EQ(audio.music.size(), 1u);
}

TEST_F(MusicTest, GatherSoundStopsAFrameLaterWithEverythingStartedBefore) {
    game.run(engine::Scene::create());
    GatherSoundPlayer::play();
    GatherSoundPlayer::stop();
    GatherSoundPlayer::play();  // within the same frame: stopped too
    // stop only schedules the work; nothing reaches the backend until the next frame.
    EXPECT_TRUE(audio.stopped.empty());
    game.frames(1);
    // The two play calls started handles 1 to 4, and the single stop covers them all, including
    // those started after it.
    EXPECT_EQ(audio.stopped, (std::set<int>{1, 2, 3, 4}));
    GatherSoundPlayer::stop();
    game.frames(2);
    // A stop with no new sounds adds no handles.
    EXPECT_EQ(audio.stopped.size(), 4u);
}

}  // namespace
