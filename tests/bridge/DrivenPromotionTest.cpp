// The promotion in the drive program, as a player's later launch meets it: the picture is fetched
// into the data folder and shown; a name that would leave the folder writes nothing outside it; a
// refused or failed download prints its warning; and leaving the first page leaves no more
// objects or listeners behind than a launch without a request.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/bridge/LoopbackServer.h"
#include "tests/bridge/TestPictures.h"
#include "tests/tools/DriveProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFirstPage = 2;

struct Launch {
    bool shown = false;                 // the overlay with the fetched picture
    std::vector<std::string> notShown;  // the warnings of requests that came to nothing
    // What the state said after leaving the first page for home.
    int scene = 0, objects = 0, listeners = 0;
};

class DrivenPromotion : public ::testing::Test {
protected:
    DrivenPromotion() {
        server.route("/pic.png", [](LoopbackServer::Connection& c) { c.respond(200, makePng(300, 600)); });
        server.route("/missing.png", [](LoopbackServer::Connection& c) { c.respond(404, "none"); });
        fs::create_directories(data);
    }
    ~DrivenPromotion() override { fs::remove_all(root); }

    // One launch over the data folder: the first page, the host's requests, frames in real time
    // until `settled` holds or the time is up, then home.
    Launch launch(const std::vector<std::string>& requests, const std::function<bool(const Launch&)>& settled,
                  std::chrono::milliseconds limit = 20s) {
        std::string errors = root + "/errors-" + std::to_string(++launches) + ".txt";
        DriveProcess drive({"--data-dir", data}, errors);
        for (int i = 0; i < 100 && drive.query("state").value("scene", 0) != kFirstPage; ++i) {
            drive.send("wait 30");
        }
        EXPECT_EQ(drive.query("state").value("scene", 0), kFirstPage);
        for (const std::string& request : requests) {
            drive.send("host showadLayer " + request + " app.id 1");
        }
        Launch seen;
        for (auto end = std::chrono::steady_clock::now() + limit;
             !settled(seen) && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(20ms);
            drive.send("wait 2");
            seen.shown = showsPicture(drive.query("tree"));
            seen.notShown = linesWith(errors, "not shown");
        }
        drive.send("scene 3\nwait 120");
        nlohmann::json home = drive.query("state");
        seen.scene = home.value("scene", 0);
        seen.objects = home.value("objects", 0);
        seen.listeners = home.value("listeners", 0);
        EXPECT_EQ(drive.finish(), 0);
        return seen;
    }
    Launch launch() {
        return launch({}, [](const Launch&) { return true; });
    }

    bool showsPicture(const nlohmann::json& tree) const {
        for (const nlohmann::json& item : tree) {
            if (item.value("picture", "") == (fs::path(data) / "pic.png").string()) {
                return true;
            }
        }
        return false;
    }
    static std::vector<std::string> linesWith(const std::string& file, const std::string& text) {
        std::vector<std::string> found;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    static void expectSameLeft(const Launch& with, const Launch& without) {
        EXPECT_EQ(with.scene, 3);
        EXPECT_EQ(without.scene, 3);
        EXPECT_GT(without.objects, 0);
        EXPECT_EQ(with.objects, without.objects);
        EXPECT_EQ(with.listeners, without.listeners);
    }

    LoopbackServer server;
    std::string root = ::testing::TempDir() + "driven-promotion-" + std::to_string(getpid());
    std::string data = root + "/data";
    int launches = 0;
};

TEST_F(DrivenPromotion, ALaterLaunchFetchesThePictureIntoTheFolderAndShowsIt) {
    std::string request = server.url("/pic.png") + " pic.png";
    Launch first = launch(
        {request}, [](const Launch&) { return false; }, 2s);
    EXPECT_FALSE(first.shown);
    EXPECT_EQ(server.requests(), 0);  // not on the first launch
    Launch without = launch();
    Launch with = launch({request}, [](const Launch& l) { return l.shown; });
    EXPECT_TRUE(with.shown);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(fs::exists(data + "/pic.png"));
    EXPECT_EQ(with.notShown, std::vector<std::string>{});
    expectSameLeft(with, without);
}

TEST_F(DrivenPromotion, ARefusedOrFailedRequestWarnsAndLeavesNothingBehind) {
    launch();
    Launch without = launch();
    std::string missing = server.url("/missing.png");
    Launch with = launch({server.url("/pic.png") + " ../x.png", missing + " pic.png"},
                         [](const Launch& l) { return l.notShown.size() >= 2; });
    ASSERT_EQ(with.notShown.size(), 2u);
    EXPECT_NE(with.notShown[0].find("'../x.png' is not a plain picture name"), std::string::npos);
    EXPECT_NE(with.notShown[1].find(missing), std::string::npos);
    EXPECT_NE(with.notShown[1].find("404"), std::string::npos);
    EXPECT_FALSE(with.shown);
    EXPECT_EQ(server.requests(), 1);  // the missing picture only
    EXPECT_FALSE(fs::exists(root + "/x.png"));
    EXPECT_FALSE(fs::exists(data + "/pic.png"));
    expectSameLeft(with, without);
}

}  // namespace
