// A SwingMan round as a whole: the pause dialog holds it, and a replay starts at once with the
// hero hanging where it began until the first tap.
#include <gtest/gtest.h>

#include "tests/climb/ClimbRound.h"
#include "tests/swingman/SwingManRun.h"

namespace {

TEST(SwingManRound, ThePauseDialogHoldsTheFlightAndAReplayHangsUntilTheFirstTap) {
    SwingManRun run;
    checkPauseHoldsAndReplayHangs(run, 600, SMObstacleType::Zhongbai);
}

}  // namespace
