/*
 * Keeps the one installed host and checks typed arguments against a Java-style signature. host()
 * falls back to a host that refuses each call, so callers need no null test.
 */
#include "engine/host/Host.h"

#include <atomic>

namespace engine {
namespace {

class EmptyHost final : public Host {
public:
    bool callVoid(std::string_view, std::string_view, std::string_view, std::span<const HostArg>) override {
        return false;
    }
    std::optional<bool> callBool(std::string_view, std::string_view, std::string_view,
                                 std::span<const HostArg>) override {
        return std::nullopt;
    }
};

EmptyHost emptyHost;
std::atomic<Host*> installed{nullptr};

// The index into HostArg of the type that a signature letter stands for, or -1.
int argIndex(std::string_view& rest) {
    // Needs a non-empty rest; the letter is consumed even when the answer is -1.
    char letter = rest.front();
    rest.remove_prefix(1);
    switch (letter) {
        case 'Z':
            return 0;
        case 'I':
            return 1;
        case 'J':
            return 2;
        case 'F':
            return 3;
    }
    // The L is already consumed, so only the remainder of the class name is matched. The numbers
    // returned follow the order of HostArg's alternatives and must change with it.
    constexpr std::string_view kString = "java/lang/String;";
    if (letter != 'L' || !rest.starts_with(kString)) {
        return -1;
    }
    rest.remove_prefix(kString.size());
    return 4;
}

}  // namespace

Host& host() {
    // A single load, so the pointer tested is the pointer dereferenced even if setHost runs in
    // between.
    Host* h = installed.load();
    return h ? *h : emptyHost;
}

void setHost(Host* host) {
    installed.store(host);
}

// For "(ILjava/lang/String;)V" with an int and a string, the loop takes index 1, then 4, and
// leaves ")V" with n at 2.
bool argsMatchSignature(std::string_view signature, std::span<const HostArg> args) {
    if (!signature.starts_with('(')) {
        return false;
    }
    std::string_view rest = signature.substr(1);
    size_t n = 0;
    while (!rest.empty() && rest.front() != ')') {
        int index = argIndex(rest);
        if (index < 0 || n >= args.size() || int(args[n].index()) != index) {
            return false;
        }
        ++n;
    }
    // An unclosed list leaves rest empty and fails here, as do surplus arguments.
    return n == args.size() && (rest == ")V" || rest == ")Z");
}

}  // namespace engine
