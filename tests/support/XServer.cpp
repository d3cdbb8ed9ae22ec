#include "tests/support/XServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace test {

namespace {

pid_t server = 0;

void stopServer() {
    if (server <= 0) {
        return;
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = 0;
}

bool answers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return false;
    }
    return std::system("xdpyinfo >/dev/null 2>&1") == 0;
}

// Xvfb writes its display number to the given descriptor once it accepts clients.
bool startXvfb(std::string* why) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    server = fork();
    if (server == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    ssize_t got = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (server < 0 || got <= 0) {
        *why = "Xvfb cannot be started (install xvfb)";
        stopServer();
        return false;
    }
    std::string display(1, ':');
    display.append(number, size_t(got));
    display.erase(display.find_last_not_of("\n ") + 1);
    setenv("DISPLAY", display.c_str(), 1);
    static bool registered = false;
    if (!registered) {
        std::atexit(stopServer);
    }
    registered = true;
    return true;
}

}  // namespace

// Our own server, still running: a display that answers may be another test's server of the same
// number, which goes away when that test ends.
bool ownServerRuns() {
    if (server <= 0) {
        return false;
    }
    usleep(100'000);  // a server that lost the race for its number exits about now
    int status = 0;
    if (waitpid(server, &status, WNOHANG) == 0) {
        return true;
    }
    server = 0;
    return false;
}

// Servers started side by side by parallel tests may race for a display number, and the
// loser dies after announcing it: a server counts once it answers and is still our own. Losers
// wait a little, each a different while, so that a crowd of tests does not race again in step.
bool ensureXServer(std::string* why) {
    if (answers()) {
        return true;
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        stopServer();
        if (startXvfb(why) && answers() && ownServerRuns()) {
            return true;
        }
        usleep(useconds_t(20'000 + (getpid() * 7919 + attempt * 104'729) % 80'000));
    }
    if (why->empty()) {
        *why = "Xvfb does not answer";
    }
    return false;
}

}  // namespace test
