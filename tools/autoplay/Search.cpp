#include "tools/autoplay/Search.h"

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace autoplay {

namespace {

/// How a copy ended, as its exit status. kBackOff + n: a death that undoes n more segments
/// before another move is tried.
enum Outcome : int { kReleased = 0, kWon = 10, kFailed = 12, kBackOff = 20, kMaxBackOff = 200 };

constexpr size_t kMaxDepth = 1 << 17;

/// Shared by every copy of the game.
struct Shared {
    std::atomic<bool> won;
    std::atomic<long> tried;
    std::atomic<bool> released[kMaxDepth];  // the checkpoint at that depth has let go
    std::atomic<int> deaths[kMaxDepth];     // deaths found on playing the segment to that depth
};

/// The read end of a pipe that only the autoplay process writes to: at its end, that
/// process is gone, and so are the reasons to go on searching.
int g_lifeline = -1;

bool searchAbandoned() {
    pollfd lifeline{g_lifeline, POLLIN, 0};
    return poll(&lifeline, 1, 0) > 0 && (lifeline.revents & (POLLHUP | POLLERR)) != 0;
}

/// A checkpoint waits for its child's end or for its release; both signals stay pending
/// while blocked, so neither is missed between two waits.
sigset_t waitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGUSR1);
    return set;
}

class Searcher {
public:
    Searcher(Session& session, const GameEntry& game, const SearchOptions& options, Shared* shared,
             std::string resultFile)
        : session_(session),
          game_(game),
          options_(options),
          shared_(shared),
          resultFile_(std::move(resultFile)),
          recorder_(game.type) {}

    /// Runs in a forked copy and never returns.
    [[noreturn]] void run() {
        lastScore_ = session_.observe().score;
        lastScoreFrame_ = session_.observe().frame;
        for (;;) {
            step();
        }
    }

private:
    void step() {
        Observation seen = session_.observe();
        if (seen.score >= options_.targetScore) {
            win();
        }
        releaseOldest();
        std::vector<Move> moves =
            movesOf(game_.kind, game_.lanes, recorder_.holding(), session_.width(), session_.height());
        if (game_.hint) {
            game_.hint(moves);
        }
        for (const Move& move : moves) {
            if (tryMove(move)) {
                return;  // this copy is now the child, one segment further
            }
        }
        _exit(kFailed);
    }

    /// True in the child that plays on; false in the parent once that child has failed.
    bool tryMove(const Move& move) {
        if (shared_->won || ++shared_->tried > options_.budget || searchAbandoned()) {
            _exit(kFailed);
        }
        pid_t self = getpid();
        pid_t child = fork();
        if (child == 0) {
            ancestors_.push_back(self);
            recorder_.play(session_, move);
            if (!alive()) {
                _exit(kBackOff + backOff());
            }
            return true;
        }
        int status = waitFor(child);
        int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
        if (outcome == kWon) {
            _exit(kWon);
        }
        if (outcome > kBackOff && outcome <= kBackOff + kMaxBackOff) {
            _exit(outcome - 1);  // this checkpoint is undone too
        }
        return false;
    }

    int waitFor(pid_t child) {
        sigset_t set = waitSignals();
        for (;;) {
            if (shared_->released[depth()]) {
                _exit(kReleased);  // the child goes on without this checkpoint
            }
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                return status;
            }
            int signal = 0;
            sigwait(&set, &signal);
        }
    }

    size_t depth() const { return std::min(ancestors_.size(), kMaxDepth - 1); }

    /// The more often the game dies at one depth, the further back the cause is sought:
    /// the n-th death there undoes log2(n) segments more than the last one.
    int backOff() const {
        int deaths = ++shared_->deaths[depth()];
        int levels = 0;
        while ((deaths >>= 1) > 0) {
            ++levels;
        }
        return std::min({levels, options_.keptCheckpoints, int(kMaxBackOff)});
    }

    bool alive() {
        Observation seen = session_.observe();
        if (seen.score > lastScore_) {
            lastScore_ = seen.score;
            lastScoreFrame_ = seen.frame;
        }
        return seen.playing && seen.frame - lastScoreFrame_ <= options_.stallFrames;
    }

    /// Siblings share their ancestors: each checkpoint is let go once only.
    void releaseOldest() {
        size_t kept = size_t(options_.keptCheckpoints);
        if (ancestors_.size() <= kept || ancestors_.size() - kept - 1 >= kMaxDepth) {
            return;
        }
        size_t oldest = ancestors_.size() - kept - 1;
        if (!shared_->released[oldest].exchange(true)) {
            kill(ancestors_[oldest], SIGUSR1);
        }
    }

    [[noreturn]] void win() {
        std::ofstream(resultFile_) << recorder_.script();
        shared_->won = true;
        _exit(kWon);
    }

    Session& session_;
    const GameEntry& game_;
    SearchOptions options_;
    Shared* shared_;
    std::string resultFile_;
    Recorder recorder_;
    std::vector<pid_t> ancestors_;
    int lastScore_ = 0, lastScoreFrame_ = 0;
};

}  // namespace

std::optional<std::string> search(Session& session, const GameEntry& game, const SearchOptions& options) {
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return std::nullopt;
    }
    auto* shared = new (memory) Shared{};
    char path[] = "/tmp/autoplay-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        return std::nullopt;
    }
    close(fd);
    int lifeline[2];
    if (pipe(lifeline) != 0) {
        return std::nullopt;
    }
    // Checkpoints let go of their children, which then come back to this process.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::fflush(nullptr);
    pid_t first = fork();
    if (first == 0) {
        close(lifeline[1]);
        g_lifeline = lifeline[0];
        sigset_t set = waitSignals();
        sigprocmask(SIG_BLOCK, &set, nullptr);
        Searcher(session, game, options, shared, path).run();
    }
    close(lifeline[0]);
    while (wait(nullptr) > 0 || errno == EINTR) {
    }
    close(lifeline[1]);
    std::optional<std::string> script;
    if (shared->won) {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        script = text.str();
    }
    unlink(path);
    munmap(memory, sizeof(Shared));
    return script;
}

}  // namespace autoplay
