// Decides what kind of cube stands at each index of the staircase: weighted draws under
// rules that keep it fair (plain start, short thorn runs, Twice cubes apart) and set its
// traps (a thorn where a doubled jump lands, a tall thorn that only a doubled jump clears).
#pragma once

#include <functional>
#include <map>
#include <vector>

enum class TTCubeType : int {
    Normal = 1,
    Coin = 2,
    PlusScore = 3,
    MinusScore = 4,
    Kill = 5,
    SuperKill = 6,
    Twice = 7,
};

struct TTCubeTypeInfo {
    TTCubeType type;
    int weight;
    int minIndex;  // the lowest index at which the type may stand
};

class TTCubeTypeGenerator {
public:
    /// `count` answers the number of cubes made so far: the index of the cube being made.
    explicit TTCubeTypeGenerator(std::function<int()> count);

    static constexpr int kPlainStart = 9;       // cubes 0 to 9 are plain
    static constexpr int kTwoThornsUpTo = 100;  // up to here, at most two thorns in a row
    static constexpr int kDoubledJump = 8;
    static constexpr int kSuperKillAfter = 4;

    /// The type of the cube at the current index; `bigTwice` is set when a Twice cube gets a
    /// tall thorn four cubes further on.
    TTCubeType getRandCubeType(bool& bigTwice);
    TTCubeType getRandCubeTypeWithWeight() const;
    bool isAllowed(TTCubeType type) const;
    const TTCubeTypeInfo& getCubeTypeInfo(TTCubeType type) const;
    void pushLimitedType(int index, TTCubeType type);
    void pushNowAllowedTypes(int index, TTCubeType type);
    void refreshNotAllowedTypes(TTCubeType type, bool& bigTwice);

    /// The type chosen at an index, Normal for one not made yet.
    TTCubeType chosenType(int index) const;
    bool isForced(int index, TTCubeType type) const;

private:
    int index() const { return count_(); }
    void forbid(int from, int to, TTCubeType type);

    std::function<int()> count_;
    std::vector<TTCubeTypeInfo> table_;
    int totalWeight_ = 0;
    std::map<int, std::vector<TTCubeType>> notAllowed_;
    std::map<int, TTCubeType> forced_;
    std::map<int, TTCubeType> chosen_;
};
