/*
 * Plays music and sound effects through the audio engine, subject to two switches that are read
 * from the player's data at construction and saved again when they change. Music requests are
 * remembered even while music is off, so switching it on starts what was last asked for. Effects
 * are chosen by number from a file table, and the ids of looping ones are kept so that they can be
 * stopped by type.
 */
#include "Classes/MusicManager.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "Classes/util/Singleton.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/NotificationCenter.h"

namespace {

// Indexed by the numeric value of EffectType, so the order must match that enum and an entry
// inserted in the middle shifts all later sounds. Some files are listed twice on purpose of
// position: "sound_gl_power.mp3" is both entry 15 and entry 23.
constexpr std::array<std::string_view, 46> kEffectFiles = {
    "sound_jump01.mp3",       "sound_jump02.mp3",        "sound_jump03.mp3",        "sound_gl_jump03.mp3",
    "sound_gl_downcount.mp3", "sound_gl_fly01.mp3",      "sound_gl_fly02.mp3",      "sound_bump01.mp3",
    "sound_bump02.mp3",       "sound_bump03.mp3",        "sound_gl_swingfly.mp3",   "sound_gl_coin.mp3",
    "sound_gl_button.mp3",    "sound_gl_choosegame.mp3", "sound_gl_newrecord.mp3",  "sound_gl_power.mp3",
    "sound_gl_slide.mp3",     "sound_gl_score.mp3",      "sound_gl_star.mp3",       "sound_gl_hit.mp3",
    "sound_gl_perfect.mp3",   "sound_gl_kick.mp3",       "sound_la_fast.mp3",       "sound_gl_power.mp3",
    "sound_gl_gather.mp3",    "sound_gl_huo01.mp3",      "sound_gl_huo02.mp3",      "sound_gl_die.mp3",
    "sound_la_clear.mp3",     "sound_la_crazy.mp3",      "sound_la_doublejump.mp3", "sound_la_drop.mp3",
    "sound_la_fast.mp3",      "sound_la_left.mp3",       "sound_la_newrole.mp3",    "sound_la_right.mp3",
    "sound_tt_tocube.mp3",    "sound_tt_doublejump.mp3", "sound_tt_bonus.mp3",      "sound_fl_open.mp3",
    "sound_or_run01.mp3",     "sound_or_run02.mp3",      "sound_ob_hole.mp3",       "sound_ob_jump.mp3",
    "sound_cg_pipe01.mp3",    "sound_cg_pipe02.mp3",
};

constexpr int kGameTracks = 10;
constexpr float kMusicVolume = 0.5f;
constexpr const char* kMusicEnding = ".m4a";
constexpr const char* kPauseMusic = "EVENT_PAUSE_MUSIC";
constexpr const char* kResumeMusic = "EVENT_RESUME_MUSIC";

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

MusicManager* MusicManager::getInstance() {
    return singleton::firstUse<MusicManager>([] { return new MusicManager(); });
}

MusicManager::MusicManager()
    : musicOn_(UserData::getInstance()->getValue(UserDataType::MusicOn) != 0),
      effectsOn_(UserData::getInstance()->getValue(UserDataType::EffectsOn) != 0) {
    auto& centre = engine::NotificationCenter::instance();
    centre.add(this, kPauseMusic, [this](engine::Object*) { pauseMusic(); });
    centre.add(this, kResumeMusic, [this](engine::Object*) { resumeMusic(); });
}

MusicManager::~MusicManager() {
    // The pause and resume handlers capture this, so they must not outlive it.
    engine::NotificationCenter::instance().removeAll(this);
}

bool MusicManager::getMusicOpen() {
    return musicOn_;
}

bool MusicManager::getEffectOpen() {
    return effectsOn_;
}

MusicType MusicManager::getCurrentMusicType() {
    return current_;
}

std::string MusicManager::getMusicFileName(MusicType type) {
    switch (type) {
        case MusicType::Game:
            // The remainder is 0 to 9, so the track is 1 to 10: a random 27 gives
            // "bg_scene_8.m4a". Each call draws again, so the same type can bring a different
            // track.
            return "bg_scene_" + std::to_string(lrand48() % kGameTracks + 1) + kMusicEnding;
        case MusicType::Menu:
            return std::string("bg_menu") + kMusicEnding;
        default:
            return kMusicEnding;
    }
}

void MusicManager::playBackgroundMusic(MusicType type, bool /*loop: music always loops*/) {
    // Recorded before the switch is tested, because changeMusicState later starts whatever type is
    // held here.
    current_ = type;
    if (!musicOn_) {
        return;
    }
    audio().playMusic(getMusicFileName(type), true);
    audio().setMusicVolume(kMusicVolume);
}

std::string MusicManager::getEffectFileName(EffectType type, int /*index*/) {
    auto number = static_cast<size_t>(type);
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // catches both ends and gives an empty name.
    return number < kEffectFiles.size() ? std::string(kEffectFiles[number]) : std::string();
}

int MusicManager::playEffect(EffectType type, bool loop) {
    return playEffectWithIndex(type, -1, loop);
}

// Returns the engine's id for the sound, or -1 without calling the engine when effects are off;
// callers that collect ids have to check for that.
int MusicManager::playEffectWithIndex(EffectType type, int index, bool loop) {
    if (!effectsOn_) {
        return -1;
    }
    int id = audio().playEffect(getEffectFileName(type, index), loop, 1);
    if (loop) {
        // One id per type: a new loop of the same type replaces the one remembered before.
        loopingEffects_[type] = id;
    }
    return id;
}

// Reaches only sounds that were started with loop set; for a type that never looped it does
// nothing.
void MusicManager::stopEffect(EffectType type) {
    if (auto found = loopingEffects_.find(type); found != loopingEffects_.end()) {
        audio().stopEffect(found->second);
    }
}

void MusicManager::stopAllEffects() {
    audio().stopAllEffects();
}

void MusicManager::stopMusic() {
    audio().stopMusic();
}

void MusicManager::changeMusicState(bool on) {
    if (on == musicOn_) {
        return;
    }
    // Has to be set before playBackgroundMusic is called below, which returns early while the
    // switch is off.
    musicOn_ = on;
    UserData::getInstance()->setValue(UserDataType::MusicOn, on ? 1 : 0);
    if (on) {
        playBackgroundMusic(current_, true);
    } else {
        audio().stopMusic();
    }
}

// Decides about later plays only; sounds already running are not stopped here.
void MusicManager::changeEffectState(bool on) {
    if (on == effectsOn_) {
        return;
    }
    effectsOn_ = on;
    UserData::getInstance()->setValue(UserDataType::EffectsOn, on ? 1 : 0);
}

// Runs whatever the effects switch says, so effects switched on later have been preloaded as well.
void MusicManager::preloadEffects() {
    for (std::string_view file : kEffectFiles) {
        audio().preloadEffect(std::string(file));
    }
}

// Starts the same sound twice at once and returns the id of the second; the first id is not kept.
int MusicManager::playGlobalCrash() {
    playEffect(EffectType::Bump03);
    return playEffect(EffectType::Bump03);
}

// The background music alone is held: sound effects go on while it is paused.
void MusicManager::pauseMusic() {
    audio().pauseMusic();
}

void MusicManager::resumeMusic() {
    audio().resumeMusic();
}
