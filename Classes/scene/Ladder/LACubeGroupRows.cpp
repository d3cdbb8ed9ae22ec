// What the power-ups do to whole rows of the staircase: complete them, show the guided path,
// make the holes appear, fill them with a fade.
#include <algorithm>

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// The spread and the hold are seconds of the action sequence in enAppearRowCubes.
constexpr float kAppearSpread = 0.1875f;  // the top row appears this much later than the lowest
constexpr float kAppearHold = 0.375f;

}  // namespace

void LACubeGroup::enNormalRowCubes(int row) {
    for (int column = 0; column < logic().getRowLength(row); ++column) {
        getCubeSprite(row, column)->setCubeStatus(LACubeStatus::Normal);
    }
}

// Rows outside the range the staircase holds are ignored, so a caller may pass rows that are not
// generated yet. The path is indexed by the row number itself, with one entry for each row since
// row 0.
void LACubeGroup::enGuidedPathCube(int row) {
    if (row >= getFirstGlRow() && row <= getLastGlRow()) {
        getCubeSprite(guidedPath_[size_t(row)])->turnGuided();
    }
}

void LACubeGroup::enAppearRowCubes(int row, bool animated) {
    float wait = 0;
    if (animated && !LARoleSprite::s_vPathDatas.empty()) {
        int first = getFirstGlRow();
        // The floor of 1 keeps the division below from meeting zero or a negative span. With the
        // lowest row 10 and the newest path row 21 the span is 10, so row 15 waits about 0.094 s
        // and row 20 the full 0.1875 s.
        int span = std::max(LARoleSprite::s_vPathDatas.back().row - first - 1, 1);
        wait = kAppearSpread / float(span) * float(row - first);
    }
    for (int column = 0; column < logic().getRowLength(row); ++column) {
        LACubeSprite* cube = getCubeSprite(row, column);
        cube->adjustCubeData(logic().getCubePosition(row, column), false);
        if (cube->getCubeStatus() == LACubeStatus::Empty) {
            // The hole counts as a normal cube from here on, but stays hidden through the wait;
            // turnAppear makes it visible again.
            cube->setCubeStatus(LACubeStatus::Normal);
            cube->setVisible(false);
        }
        if (wait > 0) {
            cube->run(sequence(delay(wait), call([cube] { cube->turnAppear(); }), delay(kAppearHold),
                               call([cube] { cube->setCubeStatus(LACubeStatus::Normal); })));
        } else {
            cube->setCubeStatus(LACubeStatus::Normal);
        }
    }
}

void LACubeGroup::filledRowCubes(int row) {
    for (int column = 0; column < logic().getRowLength(row); ++column) {
        LACubeSprite* cube = getCubeSprite(row, column);
        // The status goes first, since it stops a running fade and sets full opacity; runFadeOut
        // then starts again from 0.
        cube->setCubeStatus(LACubeStatus::Normal);
        cube->runFadeOut(255);
    }
}
