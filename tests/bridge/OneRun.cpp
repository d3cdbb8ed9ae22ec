#include "tests/bridge/OneRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "engine/io/SqliteStore.h"

std::string describe(const engine::HostCall& call) {
    std::ostringstream text;
    text << call.method;
    for (const engine::HostArg& arg : call.args) {
        text << ' ';
        std::visit([&](const auto& value) { text << value; }, arg);
    }
    return text.str();
}

std::vector<std::string> inOneRun(const std::string& folder,
                                  const std::function<void(engine::RecordingHost&)>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {"no pipe"};
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        engine::SqliteStore store(folder);
        engine::setKeyValueStore(&store);
        engine::RecordingHost host;
        engine::setHost(&host);
        body(host);
        std::string lines;
        for (const engine::HostCall& call : host.calls()) {
            lines += describe(call) + "\n";
        }
        (void)!write(channel[1], lines.data(), lines.size());
        _exit(0);
    }
    close(channel[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        received.append(buffer, size_t(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> calls;
    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);) {
        calls.push_back(line);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        calls.push_back("the run failed");
    }
    return calls;
}
