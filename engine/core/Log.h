// The engine's one logging function: every debug, warning, error and assertion line goes
// through it with the caller's place from the compiler. Error lines are counted.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Where a line of code is. The compiler's built-ins fill it at the caller when it is a default
/// argument, as std::source_location would; unlike that, every compiler and tool we use parses it.
struct SourcePlace {
    const char* file;
    const char* function;
    int line;
    static constexpr SourcePlace here(const char* file = __builtin_FILE(),
                                      const char* function = __builtin_FUNCTION(),
                                      int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

void writeLog(LogLevel level, std::string_view text, SourcePlace where);

/// A format string that also records where it was written.
template <class... Args>
struct LogFormat {
    fmt::format_string<Args...> text;
    SourcePlace where;
    template <class S>
    consteval LogFormat(const S& s, SourcePlace w = SourcePlace::here()) : text(s), where(w) {}
};

template <class... Args>
void logDebug(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(f.text, std::forward<Args>(args)...), f.where);
}
template <class... Args>
void logInfo(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(f.text, std::forward<Args>(args)...), f.where);
}
template <class... Args>
void logWarning(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(f.text, std::forward<Args>(args)...), f.where);
}
template <class... Args>
void logError(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(f.text, std::forward<Args>(args)...), f.where);
}

/// The game's assertion: when the condition fails, an error line
/// "FILE function:FUNCTION line:LINE" (plus the message), and execution goes on.
bool check(bool condition, std::string_view message = {}, SourcePlace where = SourcePlace::here());

/// Debug lines are off unless asked for.
void setDebugLogging(bool on);
/// Error and assertion lines written so far.
int errorCount();
/// Where lines go (standard error by default); tests and drive listen here.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace engine
