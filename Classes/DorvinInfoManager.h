// The hero table and the player's current hero, persisted as a player value.
#pragma once

#include <map>

#include "Classes/DorvinInfo.h"

class DorvinInfoManager {
public:
    static DorvinInfoManager* getInstance();
    virtual ~DorvinInfoManager();

    virtual int getCurHeroId();
    virtual int getCommentHeroId();
    virtual int getShareHeroId();

    /// Makes the hero current and persists it; the same hero again changes nothing.
    void changeHeroId(int id);
    /// Marks the hero as owned and makes it current; ids from 100 on are not heroes.
    void unlockHero(int id);

    std::map<int, DorvinInfo> heroes;
    int heroCount = 0;

private:
    DorvinInfoManager();

    int curHeroId_ = 0;
    int commentHeroId_ = kCommentHeroId;
    int shareHeroId_ = kShareHeroId;
};
