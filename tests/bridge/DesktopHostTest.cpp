// The desktop's host: it quits, opens the store page when one is set, has no video, and only
// writes the other requests to the log.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "helper/PlatformUtil.h"
#include "platform/desktop/DesktopHost.h"

namespace {

// The fixture installs itself as the process-wide host and log sink, with callbacks that capture
// `this`. The destructor takes both out again, so neither a call nor a log line can reach a dead
// fixture. One is built per page, so the counts start from zero each time.
struct Desktop {
    explicit Desktop(std::string storePage) : host([this] { ++quits; }, std::move(storePage)) {
        host.openAddress = [this](const std::string& address) { opened.push_back(address); };
        engine::setHost(&host);
        engine::setDebugLogging(true);
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~Desktop() {
        engine::setHost(nullptr);
        engine::setLogSink({});
    }
    int quits = 0;
    std::vector<std::string> opened, lines;
    platform::DesktopHost host;
};

TEST(DesktopHost, QuitsRatesWhenAPageIsSetAndLogsTheRest) {
    for (std::string page : {"", "https://example.org/store"}) {
        Desktop desktop(page);
        PlatformUtil& platform = *PlatformUtil::getInstance();
        platform.evaluate();
        platform.showBanner(VKADType::Network1);
        platform.showInterstitial(VKADType::Network0);
        EXPECT_FALSE(platform.hasVideo());
        // Still zero after the rating and advert requests, so the single quit counted below can
        // come only from quitGame().
        EXPECT_EQ(desktop.quits, 0);
        platform.quitGame();
        EXPECT_EQ(desktop.quits, 1);
        // evaluate() is the request behind this list: with "" nothing may be opened, with a page
        // set exactly that one address, once.
        EXPECT_EQ(desktop.opened, page.empty() ? std::vector<std::string>{} : std::vector<std::string>{page});
        std::string log;
        for (const std::string& line : desktop.lines) {
            log += line + "\n";
        }
        EXPECT_NE(log.find("handlerMsg 101"), std::string::npos) << log;
        EXPECT_NE(log.find("handlerMsg 200"), std::string::npos) << log;
        EXPECT_NE(log.find("hasVideo"), std::string::npos) << log;
    }
}

}  // namespace
