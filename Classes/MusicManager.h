// The single gate to the engine's audio: the looping music of the menus or the games, the
// numbered sound effects, and the player's music and effect switches (player values 0 and 1).
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

enum class MusicType : int {
    None = 0,
    Game = 1,  // one of ten game tracks, drawn at random
    Menu = 2,
};

/// A sound effect's number; the values name the files of the effect table.
enum class EffectType : int {
    Jump01 = 0,
    Jump02 = 1,
    Jump03 = 2,
    GlJump03 = 3,
    DownCount = 4,
    Fly01 = 5,
    Fly02 = 6,
    Bump01 = 7,
    Bump02 = 8,
    Bump03 = 9,
    SwingFly = 10,
    Coin = 11,
    Button = 12,
    ChooseGame = 13,
    NewRecord = 14,
    Power = 15,
    Slide = 16,
    Score = 17,
    Star = 18,
    Hit = 19,
    Perfect = 20,
    Kick = 21,
    LaFast = 22,
    GlPower = 23,
    Gather = 24,
    Huo01 = 25,
    Huo02 = 26,
    Die = 27,
    LaClear = 28,
    LaCrazy = 29,
    LaDoubleJump = 30,
    LaDrop = 31,
    LaFast2 = 32,
    LaLeft = 33,
    LaNewRole = 34,
    LaRight = 35,
    TtToCube = 36,
    TtDoubleJump = 37,
    TtBonus = 38,
    FlOpen = 39,
    OrRun01 = 40,
    OrRun02 = 41,
    ObHole = 42,
    ObJump = 43,
    CgPipe01 = 44,
    CgPipe02 = 45,
};

class MusicManager : public engine::Object {
public:
    static MusicManager* getInstance();
    ~MusicManager() override;

    virtual bool getMusicOpen();
    virtual bool getEffectOpen();
    virtual MusicType getCurrentMusicType();

    /// A game track is drawn anew on every call.
    std::string getMusicFileName(MusicType type);
    /// Records the type as current; plays it (always looping) only while music is on.
    void playBackgroundMusic(MusicType type, bool loop = true);
    std::string getEffectFileName(EffectType type, int index = -1);
    /// The engine's id of the play, or -1 while effects are off.
    int playEffect(EffectType type, bool loop = false);
    int playEffectWithIndex(EffectType type, int index, bool loop);
    void stopEffect(EffectType type);
    void stopAllEffects();
    void stopMusic();
    void changeMusicState(bool on);
    void changeEffectState(bool on);
    void preloadEffects();
    /// The common crash: the bump effect twice at once; answers the second id.
    int playGlobalCrash();
    void pauseMusic();
    void resumeMusic();

private:
    MusicManager();

    bool musicOn_;
    bool effectsOn_;
    MusicType current_ = MusicType::None;
    std::map<EffectType, int> loopingEffects_;
};
