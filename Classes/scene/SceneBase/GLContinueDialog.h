// The offer to revive after death: over the paused game, a five-second count-down, a big
// button that asks the host for a reward video to continue the round, and a text that
// declines and ends it. The game continues when the host reports the video watched.
#pragma once

#include "Classes/view/QDDialog.h"

class ContinueDownCount;
class VKScaleButton;
namespace engine {
class MenuItemLabel;
}

class GLContinueDialog : public QDDialog {
public:
    /// The argument is not used.
    static GLContinueDialog* create(int unused);
    GLContinueDialog();
    ~GLContinueDialog() override;
    bool init(int unused);

    /// The last dialog built, while it lives.
    static GLContinueDialog* last() { return last_; }
    /// Whether the host has a reward video ready.
    static bool enableContinue(int unused);

    ContinueDownCount* getDownCount() const { return downCount_; }
    VKScaleButton* getVideoButton() const { return videoButton_; }
    engine::MenuItemLabel* getDeclineItem() const { return declineItem_; }

private:
    void addButtons();
    void videoCompleted();

    static inline GLContinueDialog* last_ = nullptr;
    // Children of the dialog.
    ContinueDownCount* downCount_ = nullptr;
    VKScaleButton* videoButton_ = nullptr;
    engine::MenuItemLabel* declineItem_ = nullptr;
};
