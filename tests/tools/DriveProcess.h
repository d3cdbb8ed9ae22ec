// The drive program as a process of its own, spoken to line by line: commands go to its
// input and each query's one line of JSON is read back, so a test can react to the game,
// or kill the process outright in the middle of it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class DriveProcess {
public:
    /// Its error lines go to `errors` (appended), or nowhere.
    explicit DriveProcess(std::vector<std::string> options, const std::string& errors = "/dev/null") {
        signal(SIGPIPE, SIG_IGN);  // a killed drive must not take the test with it
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            FILE* quiet = freopen(errors.c_str(), "a", stderr);
            (void)quiet;
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            std::string program = TW_BINARY_DIR "/bin/drive";
            std::vector<char*> argv{program.data()};
            for (std::string& option : options) {
                argv.push_back(option.data());
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }
    ~DriveProcess() { finish(); }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    void send(const std::string& lines) {
        if (input_) {
            fputs(lines.c_str(), input_);
            if (lines.empty() || lines.back() != '\n') {
                fputc('\n', input_);
            }
            fflush(input_);
        }
    }
    /// Sends a query and reads its line; null when drive has gone.
    nlohmann::json query(const std::string& line) {
        send(line);
        std::string text;
        char buffer[1 << 16];
        while (output_ && fgets(buffer, sizeof buffer, output_)) {
            text += buffer;
            if (!text.empty() && text.back() == '\n') {
                break;
            }
        }
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
        }
        finish();
    }
    /// Ends its input and waits: the exit status, or -1 after a signal.
    int finish() {
        if (input_) {
            fclose(input_);
        }
        input_ = nullptr;
        if (output_) {
            fclose(output_);
        }
        output_ = nullptr;
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    FILE* input_ = nullptr;
    FILE* output_ = nullptr;
    int status_ = -1;
};
