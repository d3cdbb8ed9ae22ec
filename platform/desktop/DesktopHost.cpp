/*
 * Answers the game's host requests by method name and ignores the class name. Both entry points
 * first check the return type and the arguments against the signature, and refuse a mismatch with
 * false or an empty optional. An accepted request is acted on or logged.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr int kQuitMessage = 3;

std::string describe(std::span<const engine::HostArg> args) {
    std::string text;
    for (const engine::HostArg& arg : args) {
        text += ' ';
        std::visit([&](const auto& value) { text += fmt::format("{}", value); }, arg);
    }
    return text;
}

}  // namespace

DesktopHost::DesktopHost(std::function<void()> quit, std::string storePage)
    : openAddress([](const std::string& address) { SDL_OpenURL(address.c_str()); }),
      quit_(std::move(quit)),
      storePage_(std::move(storePage)) {}

std::string DesktopHost::storePageFromEnvironment() {
    const char* page = std::getenv(kStorePageVariable);
    // getenv gives null for an unset variable, which must not reach the string's constructor.
    return page ? page : "";
}

bool DesktopHost::callVoid(std::string_view, std::string_view method, std::string_view signature,
                           std::span<const engine::HostArg> args) {
    // A signature such as "(I)V" passes with one int; a request that returns a value does not
    // belong here.
    if (!signature.ends_with(")V") || !engine::argsMatchSignature(signature, args)) {
        return false;
    }
    // handlerMsg with 3 quits, while any other number falls through to the log, as does evaluate
    // without a store page.
    if (method == "handlerMsg" && args.size() == 1 && std::get<int>(args[0]) == kQuitMessage) {
        quit_();
    } else if (method == "evaluate" && !storePage_.empty()) {
        openAddress(storePage_);
    } else {
        log(method, args);
    }
    return true;
}

std::optional<bool> DesktopHost::callBool(std::string_view, std::string_view method,
                                          std::string_view signature, std::span<const engine::HostArg> args) {
    if (!signature.ends_with(")Z") || !engine::argsMatchSignature(signature, args)) {
        return std::nullopt;
    }
    log(method, args);
    return false;  // the only question asked is whether a video is ready: never here
}

void DesktopHost::log(std::string_view method, std::span<const engine::HostArg> args) const {
    engine::logDebug("host request: {}{}", method, describe(args));
}

}  // namespace platform
