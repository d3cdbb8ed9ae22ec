// The durable store: values and types, damage moved aside, an unwritable store, and a
// process killed at once after a flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process id and the test name make the folder's name, so tests running at the same time do
// not share a store. SetUp clears what an earlier run may have left, but creates nothing: the
// store has to cope with a missing folder.
struct Store : ::testing::Test {
    std::string folder;
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("tw-store-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(Store, KeepsTypedValuesAcrossOpeningsAndAnotherTypeReadsAsTheDefault) {
    {
        // The block closes this store before the next one opens, so the values below are read back
        // from disk.
        SqliteStore s(folder);
        s.setInt("coins", 40);
        s.setBool("music", true);
        s.setFloat("speed", 1.5f);
        s.setString("name", "Wick");
        s.setInt("gone", 1);
        s.remove("gone");
        EXPECT_TRUE(s.flush());
    }
    SqliteStore s(folder);
    EXPECT_EQ(s.getInt("coins"), 40);
    EXPECT_TRUE(s.getBool("music"));
    EXPECT_FLOAT_EQ(s.getFloat("speed"), 1.5f);
    EXPECT_EQ(s.getString("name"), "Wick");
    EXPECT_FALSE(s.has("gone"));
    // "name" holds a string and "coins" a whole number. Neither is converted: the caller's default
    // comes back, "x" and not "40".
    EXPECT_EQ(s.getInt("name", 7), 7);
    EXPECT_EQ(s.getString("coins", "x"), "x");
}

TEST_F(Store, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    fs::create_directories(folder);
    // A SQLite database begins with a fixed header, which this run of 'x' lacks. The folder is
    // made first because ofstream creates none.
    std::ofstream(folder + "/store.sqlite") << std::string(5000, 'x');
    SqliteStore s(folder);
    ASSERT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(fs::exists(s.movedAside()));
    EXPECT_FALSE(s.has("coins"));
    s.setInt("coins", 3);
    EXPECT_TRUE(s.flush());
}

TEST_F(Store, AnUnwritableStoreIsReportedOnceAndKeepsItsOldContent) {
    {
        SqliteStore s(folder);
        s.setInt("coins", 10);
        ASSERT_TRUE(s.flush());
    }
    // The journal cannot be created where a folder of its name stands, even for root.
    fs::create_directories(folder + "/store.sqlite-journal");
    // The error count runs on across tests, so only its growth is compared: two failed flushes add
    // one error.
    int errors = errorCount();
    {
        SqliteStore s(folder);
        s.setInt("coins", 20);
        EXPECT_FALSE(s.flush());
        s.setInt("coins", 30);
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(s.getInt("coins"), 30);  // play goes on from memory
    }
    EXPECT_EQ(errorCount() - errors, 1);
    // The way is cleared before the store opens again; 10 then shows that neither 20 nor 30
    // reached the disk.
    fs::remove(folder + "/store.sqlite-journal");
    EXPECT_EQ(SqliteStore(folder).getInt("coins"), 10);
}

TEST_F(Store, AKilledProcessLosesNoFlushedValue) {
    pid_t child = fork();
    if (child == 0) {
        SqliteStore s(folder);
        for (int i = 1; i <= 50; ++i) {
            s.setInt("count", i);
            s.flush();
        }
        s.setInt("count", 999);  // never flushed
        // SIGKILL ends the child with no destructor run, so nothing can write 999 on the way out.
        // It also keeps the child from returning into the test runner.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only an end by signal counts; a child that exited normally would have had a chance to tidy
    // up.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SqliteStore(folder).getInt("count"), 50);
}

}  // namespace
