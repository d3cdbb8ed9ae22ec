// Downloads against a real server on the loopback address: good, slow, failing, oversized and
// hostile answers, through the engine's client and the picture downloader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/net/HttpClient.h"
#include "helper/share/ImageDownloader.h"
#include "helper/share/PictureFile.h"
#include "helper/share/ShareFormat.h"
#include "tests/bridge/LoopbackServer.h"
#include "tests/bridge/TestPictures.h"

namespace {

using namespace std::chrono_literals;
using Connection = LoopbackServer::Connection;

// The two pictures differ in size and so in bytes, which lets a comparison of the file's content
// tell which one is on disk.
const std::string kGood = makePng(8, 8);
const std::string kOther = makePng(16, 4, 0x20);

// A picture whose header claims 100000 x 100000 pixels.
std::string giantPng() {
    // In a PNG the width and height are two big-endian 32-bit numbers at offset 16, after the
    // 8-byte signature and the first chunk's length and type. 0x000186a0 is 100000. The length 8
    // is passed explicitly because the bytes contain zeros, at which a plain C string would end.
    std::string png = makePng(1, 1);
    png.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    return png;
}

// At one byte each 50 ms the promised 100000 bytes would take over an hour, so a time limit runs
// out while data is still flowing. The loop ends when send() reports that the peer has gone or the
// server is stopping.
void trickle(Connection& c) {
    if (c.send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")) {
        while (c.send("x")) {
            std::this_thread::sleep_for(50ms);
        }
    }
}

// With no Content-Length the client can't refuse from the header and has to count what arrives. A
// limit of 1 MiB is filled by 16 of these 64 KiB blocks and passed by the next.
void endless(Connection& c) {
    std::string block(size_t(64) * 1024, '\0');
    if (c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) {
        while (c.send(block)) {
        }
    }
}

void redirect(Connection& c, const std::string& to) {
    c.respond(302, "", "Location: " + to + "\r\n");
}

// The client hands each completion to a callback that only queues it in `posted`, under `mutex`;
// pump() then runs the queue on the test's thread. A test that doesn't pump sees no completion.
// `client` is declared after `server`, `mutex` and `posted`, so it is destroyed before them and
// its callback never outlives what it uses.
class Downloads : public ::testing::Test {
protected:
    Downloads() {
        server.route("/good.png", [](Connection& c) { c.respond(200, kGood); });
        server.route("/other.png", [](Connection& c) { c.respond(200, kOther); });
        server.route("/slow.png", trickle);
        server.route("/fail.png", [](Connection& c) { c.respond(500, "broken"); });
        // Only the head is sent, and then the connection closes. It bypasses respond(), which
        // would state the true body size.
        server.route("/huge.png",
                     [](Connection& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 900000000\r\n\r\n"); });
        server.route("/endless.png", endless);
        server.route("/moved.png", [](Connection& c) { redirect(c, "/good.png"); });
        server.route("/to-file.png", [](Connection& c) { redirect(c, "file:///etc/hostname"); });
        server.route("/loop.png", [](Connection& c) { redirect(c, "/loop.png"); });
        server.route("/garbage.png", [](Connection& c) { c.send("\x16\x03\x01 not http at all\r\n\r\n"); });
        server.route("/empty.png", [](Connection& c) { c.respond(200, ""); });
        server.route("/text.png", [](Connection& c) { c.respond(200, "<html>an error page</html>"); });
        server.route("/giant.png", [](Connection& c) { c.respond(200, giantPng()); });
        // respond() states the length of the half it is given, so the transfer itself is complete
        // and only a look at the picture can find the damage.
        server.route("/truncated.png", [](Connection& c) {
            std::string big = makePng(64, 64);
            c.respond(200, big.substr(0, big.size() / 2));
        });
        engine::setHttpClient(client.get());
        std::filesystem::create_directories(folder);
    }
    ~Downloads() override {
        // The global pointer is cleared before the members go, since `client` is destroyed only
        // after this body.
        engine::setHttpClient(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Runs what the workers posted, on this thread, until the condition holds or the time is up.
    void pump(const std::function<bool()>& until, std::chrono::milliseconds limit = 10s) {
        // The condition is tested before each round, so one that already holds runs no task. A
        // condition that is always false makes this a plain wait for `limit` that still runs
        // whatever gets posted.
        for (auto end = std::chrono::steady_clock::now() + limit;
             !until() && std::chrono::steady_clock::now() < end;) {
            std::vector<engine::HttpClient::Task> tasks;
            {
                std::lock_guard lock(mutex);
                // The queue is swapped out and its tasks run after the lock is released, so
                // workers can post meanwhile.
                tasks.swap(posted);
            }
            for (auto& task : tasks) {
                task();
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<engine::HttpClient::Task> posted;
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>(
        [this](engine::HttpClient::Task task) {
            std::lock_guard lock(mutex);
            posted.push_back(std::move(task));
        },
        3);
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string folder = ::testing::TempDir() + "downloads-" + std::to_string(getpid());
};

TEST_F(Downloads, ClientKeepsItsRulesAndAnswersOnTheMainThread) {
    struct Case {
        std::string path;
        std::string error;  // a part of the expected error; empty for success
    };
    const std::vector<Case> cases{
        {"/good.png", ""},
        {"/moved.png", ""},
        {"/slow.png", "Timeout"},
        {"/fail.png", "HTTP status 500"},
        {"/missing.png", "HTTP status 404"},
        {"/huge.png", "larger than the limit"},
        {"/endless.png", "larger than the limit"},
        {"/to-file.png", "protocol"},
        {"/loop.png", "redirect"},
        {"/garbage.png", ""},  // any error
        {"/empty.png", ""},
    };
    std::vector<engine::HttpResponse> answers(cases.size());
    std::atomic<int> answered = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each transfer gets 1500 ms and 1 MiB (1 << 20 bytes). /slow.png breaks the first limit;
        // /huge.png, which announces 900000000 bytes, breaks the second.
        engine::HttpRequest request{
            server.url(cases[i].path), "case" + std::to_string(i), 1500ms, 1 << 20, {}};
        // `i` and the sending thread's id are captured by value, as both belong to this moment.
        // Each answer goes to its own slot, so the order in which transfers finish doesn't matter.
        client->send(request, [&, i, main = std::this_thread::get_id()](const engine::HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answers[i] = r;
            ++answered;
        });
    }
    pump([&] { return answered == int(cases.size()); });
    ASSERT_EQ(answered, int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const engine::HttpResponse& r = answers[i];
        EXPECT_EQ(r.tag, "case" + std::to_string(i));
        // /garbage.png must fail but has no expected text, so it is named here. In the check on
        // the error text, an empty part is found in any string and so accepts whatever error came.
        bool shouldFail = !cases[i].error.empty() || cases[i].path == "/garbage.png";
        EXPECT_EQ(r.succeeded(), !shouldFail) << cases[i].path << ": " << r.error;
        EXPECT_NE(r.error.find(cases[i].error), std::string::npos) << cases[i].path << ": " << r.error;
        if (!r.succeeded()) {
            // This holds even for /fail.png, where the server does send the body "broken".
            EXPECT_TRUE(r.body.empty()) << cases[i].path;
        }
    }
    EXPECT_EQ(std::string(answers[0].body.begin(), answers[0].body.end()), kGood);
    // After a redirect the answer carries the final address, not the one requested.
    EXPECT_TRUE(answers[1].url.ends_with("/good.png"));
}

TEST_F(Downloads, DestroyingTheClientCancelsTransfersAndDropsTheirCompletions) {
    int completed = 0;
    for (int i = 0; i < 3; ++i) {
        client->send({server.url("/slow.png"), "slow", 60s, 1 << 20, {}}, [&](auto&) { ++completed; });
    }
    // Waits until the server has read all three requests, so the client is destroyed with its
    // transfers under way and not merely queued.
    pump([&] { return server.requests() == 3; });
    auto before = std::chrono::steady_clock::now();
    engine::setHttpClient(nullptr);
    client.reset();
    // The transfers may last 60 s each, so an end within 2 s can't come from their own time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    // Gives a late completion 300 ms to be posted and run, which would raise the count above zero.
    pump([] { return false; }, 300ms);
    EXPECT_EQ(completed, 0);
}

TEST_F(Downloads, OnlyAWholeSanePictureReplacesTheEarlierFile) {
    const std::string path = folder + "/promo.png";
    std::ofstream(path, std::ios::binary) << kOther;
    // start() returns "" once it has accepted the request; the callback later brings "" for
    // success or the reason for failure. If nothing comes before pump() gives up, the result is
    // "no answer", so silence never counts as success.
    auto download = [&](const std::string& urlPath) {
        std::optional<std::string> outcome;
        EXPECT_EQ(
            ImageDownloader::start(server.url(urlPath), path, [&](const std::string& e) { outcome = e; }),
            "");
        pump([&] { return outcome.has_value(); });
        return outcome.value_or("no answer");
    };
    for (const char* bad : {"/fail.png", "/missing.png", "/empty.png", "/text.png", "/giant.png",
                            "/truncated.png", "/endless.png", "/to-file.png", "/garbage.png"}) {
        EXPECT_NE(download(bad), "") << bad;
        // Checked after each failure, so a download that empties or half overwrites the earlier
        // file is caught at the address that did it.
        EXPECT_EQ(read(path), kOther) << bad;
    }
    EXPECT_EQ(download("/moved.png"), "");
    EXPECT_EQ(read(path), kGood);
    EXPECT_EQ(download("/other.png"), "");  // a new picture under the old name
    EXPECT_EQ(read(path), kOther);
    // The folder holds just promo.png after nine failed and two good downloads.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no temporary left
}

// A refusal is given by the return value alone: the callback must never run, hence the ADD_FAILURE
// in it. The last case has a good address, so its reason can only concern the missing path.
TEST_F(Downloads, NothingStartsWithoutAnHttpAddressAndAPath) {
    const std::string path = folder + "/a.png";
    struct Case {
        std::string url, to, reason;
    };
    const std::vector<Case> cases{{"file:///etc/hostname", path, "not an http one"},
                                  {"/tmp/a.png", path, "not an http one"},
                                  {"", path, "not an http one"},
                                  {server.url("/good.png"), "", "no file"}};
    for (const Case& c : cases) {
        EXPECT_THAT(ImageDownloader::start(c.url, c.to, [](auto&) { ADD_FAILURE(); }),
                    ::testing::HasSubstr(c.reason))
            << c.url;
    }
    // The address and path are both valid from here on, which leaves the missing client as the
    // only ground for refusal.
    engine::setHttpClient(nullptr);
    EXPECT_THAT(ImageDownloader::start(server.url("/good.png"), path, [](auto&) { ADD_FAILURE(); }),
                ::testing::HasSubstr("no HTTP client"));
    // The wait comes before the count, so that a request sent late in spite of the refusal would
    // still reach the server and be seen.
    pump([] { return false; }, 300ms);
    EXPECT_EQ(server.requests(), 0);
}

TEST(PictureNames, OnlyPlainPictureNamesPass) {
    for (const char* good : {"promo.png", "Promo_2-b.JPG", "a.jpeg"}) {
        EXPECT_TRUE(isPlainPictureName(good)) << good;
    }
    // These cover an empty name, an extension with no stem, path parts, a missing or foreign
    // extension, and characters such as a space, a backslash or a trailing newline. "promo.png.db"
    // shows that containing ".png" is not enough; the name has to end in a picture extension.
    for (const char* bad :
         {"", ".png", "../promo.png", "dir/promo.png", "/etc/promo.png", "promo", "promo.png.db",
          "store.sqlite", "promo .png", "pro\\mo.png", "..", "promo.png\n"}) {
        EXPECT_FALSE(isPlainPictureName(bad)) << bad;
    }
}

// The last extension decides, so "a.png.jpg" is JPG, and a name without one falls back to JPG.
TEST(ShareFormat, PngOnlyForPngNames) {
    EXPECT_EQ(getFormat("capture.jpg"), ShareImageFormat::JPG);
    EXPECT_EQ(getFormat("share_icon.png"), ShareImageFormat::PNG);
    EXPECT_EQ(getFormat("icon"), ShareImageFormat::JPG);
    EXPECT_EQ(getFormat("a.png.jpg"), ShareImageFormat::JPG);
}

}  // namespace
