/*
 * Records the host calls that pass its checks and answers them from prepared data. Both call
 * methods first test the return type at the signature's end and then let record() decide, so a
 * refused call leaves no trace.
 */
#include "engine/host/RecordingHost.h"

namespace engine {

bool RecordingHost::record(std::string_view cls, std::string_view method, std::string_view signature,
                           std::span<const HostArg> args) {
    if (missing_.contains(method) || !argsMatchSignature(signature, args)) {
        return false;
    }
    // The views and the span are copied into owned values, since the caller's arguments may be
    // gone when the calls are read.
    calls_.push_back(
        {std::string(cls), std::string(method), std::string(signature), {args.begin(), args.end()}});
    return true;
}

bool RecordingHost::callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                             std::span<const HostArg> args) {
    return signature.ends_with(")V") && record(cls, method, signature, args);
}

std::optional<bool> RecordingHost::callBool(std::string_view cls, std::string_view method,
                                            std::string_view signature, std::span<const HostArg> args) {
    if (!signature.ends_with(")Z") || !record(cls, method, signature, args)) {
        return std::nullopt;
    }
    auto answer = answers_.find(method);
    // A method with no answer set yields false, yet its call is kept; only a refused call gives
    // nothing.
    return answer != answers_.end() && answer->second;
}

std::vector<HostCall> RecordingHost::callsOf(std::string_view method) const {
    std::vector<HostCall> found;
    for (const HostCall& call : calls_) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace engine
