// The program that the game runs inside: the app's Java side, the desktop, or a test's recorder.
// The game reaches it as it would reach a Java class: a static method found by class, name and
// signature, called with typed arguments. A host that lacks the method does nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One argument of a host call: Z, I, J, F or Ljava/lang/String; in a signature.
using HostArg = std::variant<bool, int, long long, float, std::string>;

class Host {
public:
    virtual ~Host() = default;

    /// Calls a method returning V. False when the host has no such method or it failed.
    virtual bool callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                          std::span<const HostArg> args) = 0;
    /// Calls a method returning Z; nothing when the host has no such method or it failed.
    virtual std::optional<bool> callBool(std::string_view cls, std::string_view method,
                                         std::string_view signature, std::span<const HostArg> args) = 0;
};

/// The installed host. Until one is installed this is a host without any method.
Host& host();
/// Installs the host; it must outlive its use. Null restores the host without methods.
void setHost(Host* host);

/// Whether the arguments have the types, in order, that a "(...)V" or "(...)Z" signature lists.
bool argsMatchSignature(std::string_view signature, std::span<const HostArg> args);

}  // namespace engine
