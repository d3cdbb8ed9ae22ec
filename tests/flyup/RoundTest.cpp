// A FlyUp round as a whole: the pause dialog holds it, and a replay starts at once with the
// hero hanging where it began until the first tap.
#include <gtest/gtest.h>

#include "tests/climb/ClimbRound.h"
#include "tests/flyup/FlyUpRun.h"

namespace {

TEST(FlyUpRound, ThePauseDialogHoldsTheFlightAndAReplayHangsUntilTheFirstTap) {
    FlyUpRun run;
    checkPauseHoldsAndReplayHangs(run, 400, FUObstacleType::Laihui);
}

}  // namespace
