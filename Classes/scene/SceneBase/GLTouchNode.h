// A node that claims every touch offered to it while it runs, without swallowing it, so
// that it hears a touch's moves and end; it does nothing with them.
#pragma once

#include <memory>

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class TouchListener;
}

class GLTouchNode : public GLNode {
public:
    static GLTouchNode* create() { return engine::create<GLTouchNode>(); }
    bool init() { return true; }
    void onEnter() override;
    void onExit() override;
    const std::shared_ptr<engine::TouchListener>& getListener() const { return listener_; }

private:
    std::shared_ptr<engine::TouchListener> listener_;
};
