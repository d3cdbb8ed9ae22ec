/*
 * Fills in a registry row from its parts and builds the leaderboard identifier from a number and
 * one of two formats.
 */
#include "Classes/GameInfo.h"

#include <cstdio>
#include <utility>

namespace {

std::string leaderBoardIdentifier(LeaderBoardType type, int number) {
    // Large enough for either format with any int: the longer prefix has 14 characters and a
    // number at most 11, plus the final zero.
    char text[32];
    const char* format = type == LeaderBoardType::Padded ? "grp.dorvin%02d" : "grp.re_dorvin_%d";
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace

LeaderBoardInfo::LeaderBoardInfo(LeaderBoardType type, int number)
    : identifier(leaderBoardIdentifier(type, number)) {}

// The design size is the same for each row built here. The banner starts on, unlike in an empty
// row, and can be switched off afterwards.
GameInfo::GameInfo(int reportNumber_, std::string title_, std::string instruction_, std::string code_,
                   std::vector<int> starScores_, PhysicsType physicsType_, bool fixedWidth_,
                   bool useAccelerometer_, bool multiTouch_, LeaderBoardInfo leaderBoard_)
    : reportNumber(reportNumber_),
      title(std::move(title_)),
      instruction(std::move(instruction_)),
      code(std::move(code_)),
      starScores(std::move(starScores_)),
      physicsType(physicsType_),
      fixedWidth(fixedWidth_),
      useAccelerometer(useAccelerometer_),
      multiTouch(multiTouch_),
      designWidth(kDesignWidth),
      designHeight(kDesignHeight),
      leaderBoard(std::move(leaderBoard_)),
      showBanner(true) {}
