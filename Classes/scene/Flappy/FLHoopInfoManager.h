// The table of hoop groups of the flying game: for each level, the kinds of group that can
// come, and the pick of one by how many groups have been made.
#pragma once

#include <map>
#include <vector>

/// One kind of hoop group: the nominal hoop width, its spread, how many hoops and whether
/// they float up and down.
struct FLHoopInfo {
    float length = 0;
    float spread = 0;
    int count = 0;
    bool moving = false;
};

enum class FLHoopType : int {
    Horizontal = 0,
};

class FLHoopInfoManager {
public:
    static FLHoopInfoManager* getInstance();

    FLHoopInfoManager();
    /// The level that a group counter falls in, 0 to 4.
    static int getLevel(int groupCounter);
    /// A random kind of group of the counter's level.
    FLHoopInfo getHoopInfo(int groupCounter) const;
    const std::vector<FLHoopInfo>& getLevelInfos(int level) const { return infos_.at(level); }

private:
    std::map<int, std::vector<FLHoopInfo>> infos_;
};
