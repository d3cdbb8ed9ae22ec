// Decides where the Ladder's power-ups appear and of which kind: the weighted table, the
// placement rules, the spacing between props and the locks that keep two effects apart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

enum class LAPropType : int {
    None = 0,
    Coin = 1,
    Role = 2,
    Stick = 3,
    RunAuto = 4,
    FillAllEmpty = 5,
    TwoStep = 6,
    FillNextRow = 7,
    SlowDown = 8,
    SpeedUp = 9,
};

class LAPropController : public engine::Object {
public:
    enum Placement : int { AnyCube = 0, OnPath = 1, OffPath = 2 };

    struct LAPropInfo {
        LAPropType type;
        int weight;
        Placement placement;
        bool removedWhenTaken;
    };
    struct LAPropData {
        int row, column;
        LAPropType type;
    };

    static LAPropController* getInstance();

    static constexpr const char* kLockEventPrefix = "MINUS_LOCKED_";

    /// At every game start: the table of the running mode and a clean slate.
    virtual void clearData();
    /// Stops listening for the row locks of a round that is over.
    void dropObservers();
    virtual LAPropType generateProp(int row, int column, bool onPath);
    LAPropType getRandProp(int row, bool onPath);
    LAPropType getRandPropWithWeight();
    LAPropInfo getPropInfo(LAPropType type) const;
    void refreshLastPropData(const LAPropData& data);
    void addLock();
    void minusLock();
    void addObserverWithGlRow(int row);
    void eventMinusLocked(engine::Object* object);

    int getLockCount() const { return lockCount_; }
    int getTotalWeight() const { return totalWeight_; }
    const LAPropData& getLastPropData() const { return last_; }

    static std::string lockEventName(int row) { return kLockEventPrefix + std::to_string(row); }

protected:
    LAPropController() = default;

    std::vector<LAPropInfo>& table() { return table_; }
    void setTotalWeight(int weight) { totalWeight_ = weight; }

private:
    bool refuses(LAPropType type, int row, bool onPath) const;

    LAPropData last_{0, 0, LAPropType::None};
    std::vector<LAPropInfo> table_;
    int totalWeight_ = 0;
    int lockCount_ = 0;
    int lastRoleRow_ = -20;
};

/// The payload of the row notification: the row just generated.
class LARowObject : public engine::Object {
public:
    explicit LARowObject(int row) : row(row) {}
    int row;
};
