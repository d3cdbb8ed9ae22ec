// A count-down bar that empties over a duration and beeps for its last seconds.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class GLProgressNode : public GLNode {
public:
    using Done = std::function<void()>;

    static GLProgressNode* create(Done done, float duration, float warnTime) {
        return engine::create<GLProgressNode>(std::move(done), duration, warnTime);
    }
    /// `done` runs when the bar is empty; the warning beeps start `warnTime` before that.
    virtual bool init(Done done, float duration, float warnTime);

    void startCount();
    void stopCount();
    void restartCount();
    /// 0 to 1.
    float getPercentage() const;
    /// Moves the bar by whole percent, within 0 to 100; true when it is empty.
    bool changePercentage(int delta);

private:
    void finishCount();

    engine::ProgressTimer* bar_ = nullptr;
    engine::Sprite* barPicture_ = nullptr;
    Done done_;
    float duration_ = 0, warnTime_ = 0;
};
