// A dialog with a centred board of a given size over a dimmed screen, a close button in
// the board's corner, and an optional function run when it closes.
#pragma once

#include <functional>

#include "Classes/view/QDDialog.h"

class BoardBase : public QDDialog {
public:
    using EndFunc = std::function<void()>;

    static BoardBase* create(engine::Size size) { return engine::create<BoardBase>(size); }
    bool init(engine::Size size);

    using QDDialog::addCloseButton;
    /// Runs the end function, if any, then closes the dialog.
    VKScaleButton* addCloseButton();

    virtual EndFunc getEndfunc();
    virtual void setEndfunc(EndFunc endFunc);

protected:
    engine::Size boardSize_;
    EndFunc endFunc_;
};
