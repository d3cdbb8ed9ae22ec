/*
 * Sends each line to one sink, or to standard error when none is set. All settings and the error
 * count sit in one shared LogState, and a failed check() goes through writeLog() as an error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    bool debug = false;
    int errors = 0;
    LogSink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void writeLog(LogLevel level, std::string_view text, SourcePlace) {
    LogState& s = state();
    // Dropped debug lines do not reach the sink either.
    if (level == LogLevel::Debug && !s.debug) {
        return;
    }
    if (level == LogLevel::Error) {
        ++s.errors;
    }
    // The copy ends in a null, which a string_view need not have and the %s below needs.
    std::string line(text);
    if (s.sink) {
        s.sink(level, line);
    } else {
        std::fprintf(stderr, "%s: %s\n", levelName(level), line.c_str());
    }
}

bool check(bool condition, std::string_view message, SourcePlace where) {
    if (condition) {
        return true;
    }
    std::string line = fmt::format("{} function:{} line:{}", where.file, where.function, where.line);
    if (!message.empty()) {
        line += fmt::format(" {}", message);
    }
    writeLog(LogLevel::Error, line, where);
    // The result is the condition itself, so a caller can test it and back out.
    return false;
}

void setDebugLogging(bool on) {
    state().debug = on;
}
int errorCount() {
    return state().errors;
}
void setLogSink(LogSink sink) {
    state().sink = std::move(sink);
}

}  // namespace engine
