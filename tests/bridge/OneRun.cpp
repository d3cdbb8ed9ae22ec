/*
 * Runs a body in a fresh process with a store and a recording host in place, and brings its host
 * calls back as text. The two processes share no memory, so each call is written as one line and
 * split into a list again here. When inFreshProcess() passes over a part, it returns no text and
 * the list is empty.
 */
#include "tests/bridge/OneRun.h"

#include <sstream>

#include "engine/io/SqliteStore.h"
#include "tests/bridge/FreshProcess.h"

std::string describe(const engine::HostCall& call) {
    std::ostringstream text;
    text << call.method;
    for (const engine::HostArg& arg : call.args) {
        text << ' ';
        // An argument is a variant, so visit() picks the stream operator for the type it holds.
        std::visit([&](const auto& value) { text << value; }, arg);
    }
    return text.str();
}

std::vector<std::string> inOneRun(const std::string& folder,
                                  const std::function<void(engine::RecordingHost&)>& body) {
    std::string received = inFreshProcess([&](std::string& out) {
        engine::SqliteStore store(folder);
        engine::setKeyValueStore(&store);
        engine::RecordingHost host;
        engine::setHost(&host);
        body(host);
        for (const engine::HostCall& call : host.calls()) {
            out += describe(call) + "\n";
        }
    });
    std::vector<std::string> calls;
    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);) {
        calls.push_back(line);
    }
    return calls;
}
