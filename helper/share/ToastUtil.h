// Toasts: a board with a short message that pops up in the middle of the running scene. Only
// one toast of a name is alive at a time; a request for a name already showing is ignored.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class ToastUtil : public engine::Object {
public:
    static ToastUtil* getInstance();

    /// The picture of that name on the board (its name as text when there is no such picture).
    void showTextWithFileName(const std::string& name, bool autoHide);
    /// A toast of that name has gone.
    void textLeave(const std::string& name);
    int aliveCount(const std::string& name) const;

private:
    ToastUtil() = default;
    std::map<std::string, int> alive_;
};

/// One toast: grows in 0.3 s, stays 1 s, and with autoHide shrinks in 0.3 s and goes; without,
/// it stays until its scene goes away.
class ToastText : public engine::Node {
public:
    bool init(const std::string& name, bool autoHide);
    ~ToastText() override;

private:
    engine::Node* content(float boardWidth) const;

    std::string name_;
};
