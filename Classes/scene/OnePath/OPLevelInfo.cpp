/*
 * Fills a level with fixed sizes and a random start cell.
 */
#include "Classes/scene/OnePath/OPLevelInfo.h"

#include <cstdlib>

namespace {

constexpr int kRows = 6, kColumns = 4;
constexpr int kMinLength = 15, kMaxLength = 20;

}  // namespace

void OPLevelInfo::refreshWithLevel(int) {
    rows = kRows;
    columns = kColumns;
    maxLength = kMaxLength;
    minLength = kMinLength;
    // The sizes must be set first, as they are the divisors; rows come out as 0 to 5.
    startRow = int(lrand48() % rows);
    startColumn = int(lrand48() % columns);
}
