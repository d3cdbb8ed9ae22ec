#include "tests/bridge/FreshProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kPartVar = "TW_FRESH_PART";      // the number of the part that the process runs
constexpr const char* kOutVar = "TW_FRESH_OUT";        // where it writes what the part wrote
constexpr const char* kParentVar = "TW_FRESH_PARENT";  // the process that started it

// Counts the parts of the running test; each test starts again from none.
class PartCounter : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { count = 0; }
    int count = 0;
};

PartCounter& parts() {
    static PartCounter* counter = [] {
        auto* made = new PartCounter;  // the listeners own it
        ::testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *counter;
}

std::string currentTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the part's own failures count: the parts passed over before it answered nothing.
[[noreturn]] void runPart(const std::function<void(std::string&)>& part) {
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    int before = result.total_part_count();
    std::string out;
    part(out);
    std::ofstream(std::getenv(kOutVar), std::ios::binary) << out;
    bool failed = false;
    for (int i = before; i < result.total_part_count(); ++i) {
        failed = failed || result.GetTestPartResult(i).failed();
    }
    std::fflush(nullptr);
    _exit(failed ? 1 : 0);
}

// Starts this program for the current test alone, its output into `log`; its exit status.
int runSelf(int part, const std::string& out, const std::string& log) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + currentTest();
    std::string parent = std::getenv(kParentVar) ? std::getenv(kParentVar) : std::to_string(getpid());
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv(kPartVar, std::to_string(part).c_str(), 1);
        setenv(kOutVar, out.c_str(), 1);
        setenv(kParentVar, parent.c_str(), 1);
        execl(program.c_str(), program.c_str(), filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::string inFreshProcess(const std::function<void(std::string& out)>& part) {
    int number = ++parts().count;
    if (const char* wanted = std::getenv(kPartVar)) {
        if (std::atoi(wanted) == number) {
            runPart(part);
        }
        return {};  // an earlier part, run in a process of its own
    }
    std::string stem =
        ::testing::TempDir() + "fresh-" + std::to_string(getpid()) + "-" + std::to_string(number);
    std::string out = stem + ".out", log = stem + ".log";
    std::remove(out.c_str());
    int status = runSelf(number, out, log);
    bool reached = std::filesystem::exists(out);
    if (status != 0 || !reached) {
        ADD_FAILURE() << "part " << number << " in a fresh process "
                      << (reached ? "failed, status " + std::to_string(status)
                                  : std::string("was not reached"))
                      << ":\n"
                      << readFile(log);
    }
    std::string text = readFile(out);
    std::remove(out.c_str());
    std::remove(log.c_str());
    return text;
}

std::string sharedFolder(const std::string& name) {
    const char* parent = std::getenv(kParentVar);
    return ::testing::TempDir() + name + "-" + (parent ? parent : std::to_string(getpid()));
}
