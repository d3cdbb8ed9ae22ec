// The tests' host: it keeps every call made to it, answers boolean calls as told, and can be
// told that some methods do not exist, as an older host app would lack them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

struct HostCall {
    std::string cls, method, signature;
    std::vector<HostArg> args;

    bool operator==(const HostCall&) const = default;
};

class RecordingHost final : public Host {
public:
    bool callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                  std::span<const HostArg> args) override;
    std::optional<bool> callBool(std::string_view cls, std::string_view method, std::string_view signature,
                                 std::span<const HostArg> args) override;

    /// Makes a method of that name missing: calls of it do nothing and are not kept.
    void removeMethod(const std::string& method) { missing_.insert(method); }
    void setAnswer(const std::string& method, bool answer) { answers_[method] = answer; }

    const std::vector<HostCall>& calls() const { return calls_; }
    /// The calls of one method, in order.
    std::vector<HostCall> callsOf(std::string_view method) const;
    void clear() { calls_.clear(); }

private:
    bool record(std::string_view cls, std::string_view method, std::string_view signature,
                std::span<const HostArg> args);

    std::vector<HostCall> calls_;
    std::set<std::string, std::less<>> missing_;
    std::map<std::string, bool, std::less<>> answers_;
};

}  // namespace engine
