// The host on the desktop: no advertisements, no videos, no network of its own. It quits on the
// quit message, opens the store page for a rating when the deployment has set one, and writes
// every other request to the debug log.
#pragma once

#include <functional>
#include <string>

#include "engine/host/Host.h"

namespace platform {

class DesktopHost final : public engine::Host {
public:
    /// The setting that gives the store page's address; unset or empty, rating opens nothing.
    static constexpr const char* kStorePageVariable = "TUMBLEWICK_STORE_PAGE";

    /// quit: ends the program as its window's close button does.
    DesktopHost(std::function<void()> quit, std::string storePage);
    /// The store page from the environment variable above.
    static std::string storePageFromEnvironment();

    bool callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                  std::span<const engine::HostArg> args) override;
    std::optional<bool> callBool(std::string_view cls, std::string_view method, std::string_view signature,
                                 std::span<const engine::HostArg> args) override;

    /// Opens an address in the desktop's browser; replaceable for tests.
    std::function<void(const std::string&)> openAddress;

private:
    void log(std::string_view method, std::span<const engine::HostArg> args) const;

    std::function<void()> quit_;
    std::string storePage_;
};

}  // namespace platform
