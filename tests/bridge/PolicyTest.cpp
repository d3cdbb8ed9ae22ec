// The advertisement and rating policy: its cadence across restarts, the host's new settings,
// the network draws, the daily check limit, rating and share detection, and videos.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/input/NotificationCenter.h"
#include "helper/GameController.h"
#include "helper/GameDataHelper.h"
#include "helper/LogicUtil.h"
#include "helper/PlatformUtil.h"
#include "tests/bridge/FreshProcess.h"
#include "tests/bridge/OneRun.h"
#include "tests/bridge/TestLanguage.h"

namespace {

using Type = GameDataHelperType;
using Calls = std::vector<std::string>;

// The runs of one test share a folder, so the counters and settings that one run stores are there
// for the next. The folder is made before the first run and removed with the fixture, so each test
// begins as a fresh install.
class Policy : public ::testing::Test {
protected:
    Policy() { std::filesystem::create_directories(folder); }
    ~Policy() override { std::filesystem::remove_all(folder); }

    // Game overs of one run; answers, for each that asked the host for something, "n: call".
    Calls gameOvers(int first, int count) {
        // What comes back from inOneRun is the list of calls that the run's host recorded, each as
        // text. The notes therefore have to leave the run as host calls themselves.
        return inOneRun(folder, [&](engine::RecordingHost& host) {
            Calls notes;
            for (int n = first; n < first + count; ++n) {
                // A fresh flag for each game over, so an answer from the previous one cannot carry
                // over.
                bool adShown = false;
                PlatformUtil::getInstance()->checkRateAndAd(true, adShown);
                for (const engine::HostCall& call : host.calls()) {
                    notes.push_back(std::to_string(n) + ": " + describe(call));
                }
                // Clearing after each game over ties a call to the number that caused it. It also
                // empties the recorder before the notes are sent, so the run answers the notes
                // alone.
                host.clear();
            }
            // Each note becomes the name of a void call without arguments, which is described by
            // its name alone and so comes back unchanged.
            for (const std::string& note : notes) {
                host.callVoid("", note, "()V", {});
            }
        });
    }

    std::string folder = sharedFolder("policy");
};

TEST_F(Policy, FreshInstallCadenceHoldsAcrossRestarts) {
    Calls seen;
    // Four runs of twenty game overs start at 1, 21, 41 and 61. Neither 20 nor its multiples 40
    // and 80 fall on an advertisement, so a counter that restarted with the run would shift the
    // numbers: the second run would answer 26 instead of 24.
    for (int run = 0; run < 4; ++run) {
        for (const std::string& line : gameOvers(run * 20 + 1, 20)) {
            seen.push_back(line);
        }
    }
    Calls expected;
    // An interstitial comes on every sixth counted game over, up to 48. Number 49 counts as one,
    // 50 is left out, and 51 to 55 count as two to six, so the next is 55 rather than 54. Eight
    // entries come before the rating, which is why it is inserted at index 8.
    for (int n : {6, 12, 18, 24, 30, 36, 42, 48, 55, 61, 67, 73, 79}) {
        expected.push_back(std::to_string(n) + ": handlerMsg 200");
    }
    // The 50th game over asks for a rating and counts for no interstitial.
    expected.insert(expected.begin() + 8, "50: handlerMsg 2");
    EXPECT_EQ(seen, expected);
}

TEST_F(Policy, TurnsOfZeroOrBelowNeverCome) {
    Calls seen = inOneRun(folder, [](engine::RecordingHost&) {
        // Both turns are out of range, the advertisement's at 0 and the rating's at -3. Sixty game
        // overs pass the fresh install's turns of 6 and 50, so falling back to those would show up
        // as calls.
        GameController::getInstance()->resetGameInfos(0, -3, "", "", 0, "");
        for (int n = 0; n < 60; ++n) {
            bool adShown = false;
            PlatformUtil::getInstance()->checkRateAndAd(true, adShown);
        }
    });
    EXPECT_EQ(seen, Calls{});
}

TEST_F(Policy, NewSettingsFromTheHostAreKeptAndBannersWaitForTheirLaunch) {
    Calls seen;
    for (int run = 1; run <= 3; ++run) {
        // Only the first run receives settings; the second and third must read them from the
        // folder. With a banner setting of 2, launches one and two stay silent and the third sends
        // the banner.
        Calls calls = inOneRun(folder, [run](engine::RecordingHost&) {
            if (run == 1) {
                // The interstitial text "1a,0" is malformed on purpose, next to two good ones. It
                // must be refused alone, without taking the other settings with it.
                GameController::getInstance()->resetGameInfos(3, 20, "50,50", "1a,0", 2, "0,100");
            }
            PlatformUtil::getInstance()->readyShowBanner();
        });
        seen.insert(seen.end(), calls.begin(), calls.end());
    }
    EXPECT_EQ(seen, Calls{"handlerMsg 100"});  // on the third launch only
    // A fourth run reads the store without setting anything. The comparison is folded into one
    // flag because a run can only answer through host calls.
    Calls kept = inOneRun(folder, [](engine::RecordingHost& host) {
        GameDataHelper& data = *GameDataHelper::getInstance();
        // The interstitial weights are expected to be "100,0,0", the value from before the refused
        // text, while the banner and video weights are the ones the host sent.
        bool same = data.getValue(Type::AdTurn) == 3 && data.getValue(Type::CommentTurn) == 20 &&
                    data.getValue(Type::BannerOpenTimes) == 2 &&
                    data.getStringValue(Type::BannerWeights) == "50,50" &&
                    data.getStringValue(Type::InterstitialWeights) == "100,0,0" &&
                    data.getStringValue(Type::VideoWeights) == "0,100";
        // The flag is described as 1 or 0, so one differing setting turns the answer into "kept
        // 0".
        host.callVoid("", "kept", "(Z)V", std::vector<engine::HostArg>{same});
    });
    EXPECT_EQ(kept, Calls{"kept 1"});
}

TEST_F(Policy, ChineseChecksForSettingsAtMostAHundredTimesADay) {
    // Each check is a run of its own with a stored day and count planted first. The once-per-run
    // guard therefore starts anew each time, and only the planted values decide.
    auto check = [&](const std::string& day, int checks) {
        return inOneRun(folder, [&](engine::RecordingHost&) {
            testLanguage = Language::Chinese;
            GameDataHelper::getInstance()->setStringValue(Type::LastCheckDay, day);
            GameDataHelper::getInstance()->setValue(Type::ChecksThatDay, checks);
            PlatformUtil::getInstance()->readyCheckGameInfo();
            PlatformUtil::getInstance()->readyCheckGameInfo();  // once per run
        });
    };
    std::string today = LogicUtil::getInstance()->getCurrentDay();
    // With 99 checks stored for today, one more is allowed and becomes the hundredth. With 100
    // stored, the limit is reached. The same 100 stored under yesterday's date does not count
    // against today.
    EXPECT_EQ(check(today, 99), Calls{"checkGameInfo"});
    EXPECT_EQ(check(today, 100), Calls{});
    EXPECT_EQ(check(LogicUtil::getInstance()->getYesterdayInfo(), 100), Calls{"checkGameInfo"});
}

TEST_F(Policy, NetworkDrawsStayAmongTheKnownNetworks) {
    Calls seen = inOneRun(folder, [](engine::RecordingHost&) {
        testLanguage = Language::Chinese;
        // The banner puts all its weight on index 3, past the known networks 0 to 2. The first
        // three interstitial weights add up to 6442450941, far beyond 32 bits, so a sum kept in an
        // int would overflow. The banner setting of 0 lets the banner come on this first launch.
        GameController::getInstance()->resetGameInfos(1, 1000, "0,0,0,100",
                                                      "2147483647,2147483647,2147483647,9", 0, "");
        PlatformUtil::getInstance()->readyShowBanner();  // all weight beyond the third: 0 at once
        for (int i = 0; i < 20; ++i) {
            PlatformUtil::getInstance()->readyShowInterstitial();
        }
    });
    // One banner and twenty interstitials. The assertion stops the test here if the count is off,
    // since the lines below index into the list.
    ASSERT_EQ(seen.size(), 21u);
    EXPECT_EQ(seen[0], "handlerMsg 100");
    for (size_t i = 1; i < seen.size(); ++i) {
        // The code is 200 plus the network's index, so 203 would mean a draw of the fourth weight.
        EXPECT_TRUE(seen[i] == "handlerMsg 200" || seen[i] == "handlerMsg 201" || seen[i] == "handlerMsg 202")
            << seen[i];
    }
}

TEST(Weights, DrawsFollowTheWeights) {
    LogicUtil& logic = *LogicUtil::getInstance();
    // With no weights, or with none above zero, there is nothing to draw from and the answer is
    // index 0.
    EXPECT_EQ(logic.getIndexFromWeights({}), 0);
    EXPECT_EQ(logic.getIndexFromWeights({0, 0}), 0);
    for (int i = 0; i < 50; ++i) {
        // Only index 1 has weight, so the draw has one possible result whatever the random number;
        // the repeats catch a boundary that lets a zero weight win.
        EXPECT_EQ(logic.getIndexFromWeights({0, 7, 0}), 1);
    }
    std::vector<int> numbers;
    // Empty pieces are dropped here, and a number too large for an int is held at 2147483647
    // instead of wrapping.
    logic.cutStringToIntVector("50,,50,99999999999,", numbers, ",");
    EXPECT_EQ(numbers, (std::vector<int>{50, 50, 2147483647}));
    std::vector<std::string> pieces;
    // Unlike the integer version, this one keeps an empty piece in the middle. Only the one after
    // the last separator is left out.
    logic.cutStringToStringVector("a,,b,", pieces, ',');
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
}

// Most of these tests run in the test's own process, with a recording host, a clock moved by hand
// and a list of the events posted. The policy's singletons outlive each fixture, so whatever a
// test installs has to be taken out again.
class Notified : public ::testing::Test {
protected:
    Notified() {
        for (const char* name : {"EVENT_COMMENT_SUCCESS", "EVENT_SHARED_FORROLE_SUCCESS",
                                 "EVENT_VIDEO_COMPLETED_FORCOINS", "EVENT_VIDEO_FAILED_GLOBAL"}) {
            // The fixture is the observer's key, by which the destructor removes all four at once.
            // The names are string literals, so the captured pointers stay valid.
            engine::NotificationCenter::instance().add(
                this, name, [this, name](engine::Object*) { posted.push_back(name); });
        }
        engine::setHost(&host);
        engine::setWallClock([this] { return now; });
        GameController::getInstance();
    }
    ~Notified() override {
        // The observers and the clock capture this fixture, and the host is one of its members.
        // They must be detached before the members go, or a later post or clock reading would
        // reach a dead object.
        engine::NotificationCenter::instance().removeAll(this);
        engine::setHost(nullptr);
        engine::setWallClock({});
    }
    void awayFor(int64_t ms) {
        engine::NotificationCenter::instance().post("EVENT_ENTERBACKGROUND");
        // The clock moves only between the two events, so the time away is exactly ms however long
        // the test takes.
        now += ms;
        engine::NotificationCenter::instance().post("EVENT_ENTERFOREGROUND");
    }
    Calls messages() {
        Calls lines;
        for (const engine::HostCall& call : host.calls()) {
            lines.push_back(describe(call));
        }
        // Emptied after reading, so each call answers only what was sent since the one before.
        host.clear();
        return lines;
    }

    engine::RecordingHost host;
    int64_t now = 1'700'000'000'000;
    std::vector<std::string> posted;
};

// Four seconds away are too few, and exactly five are enough. A share needs no minimum time: ten
// milliseconds do, and the second trip posts nothing more.
TEST_F(Notified, ARatingCountsAfterFiveSecondsAwayAndAShareOnReturn) {
    GameController::getInstance()->readyForComment();
    awayFor(4000);
    EXPECT_EQ(posted, Calls{});
    GameController::getInstance()->readyForComment();
    awayFor(5000);
    EXPECT_EQ(posted, Calls{"EVENT_COMMENT_SUCCESS"});
    GameController::getInstance()->readyForShare(VKShareType::Role);
    awayFor(10);
    awayFor(10);  // the purpose is spent
    EXPECT_EQ(posted, (Calls{"EVENT_COMMENT_SUCCESS", "EVENT_SHARED_FORROLE_SUCCESS"}));
}

TEST_F(Notified, ATimeAwayAcrossTheTurnOfTheMillisecondClockStillCounts) {
    // The low 32 bits start 1000 below the largest int. Six seconds later they read -2147478649,
    // yet the difference must still come out as 6000 for the rating to count.
    now = (int64_t(1) << 40) + INT32_MAX - 1000;  // the 32-bit reading turns negative while away
    GameController::getInstance()->readyForComment();
    awayFor(6000);
    EXPECT_EQ(posted, Calls{"EVENT_COMMENT_SUCCESS"});
}

TEST_F(Notified, OnlyARequestedVideoGrantsAndTheBannerComesBack) {
    // The banner's settings are read once, when the policy's singletons are made.
    inFreshProcess([&](std::string&) {
        PlatformUtil& platform = *PlatformUtil::getInstance();
        platform.videoADFinished();  // nobody asked
        EXPECT_EQ(posted, Calls{});
        platform.readyShowBanner();
        // The banner is requested first, so that there is one to bring back once the video has
        // ended.
        platform.readyShowVideoAD(VKVideoType::Coins);
        EXPECT_EQ(messages(), (Calls{"handlerMsg 100", "handlerMsg 8", "handlerMsg 4"}));
        // The first finish spends the request: it posts the reward and sends the banner again. The
        // second finds no request and does neither, so a host that reports twice grants once.
        platform.videoADFinished();
        platform.videoADFinished();
        EXPECT_EQ(posted, Calls{"EVENT_VIDEO_COMPLETED_FORCOINS"});
        EXPECT_EQ(messages(), Calls{"handlerMsg 100"});
        platform.readyShowVideoAD(VKVideoType::Coins);
        platform.videoADFailed();
        EXPECT_EQ(posted, (Calls{"EVENT_VIDEO_COMPLETED_FORCOINS", "EVENT_VIDEO_FAILED_GLOBAL"}));
        EXPECT_EQ(messages(), (Calls{"handlerMsg 8", "handlerMsg 4"}));  // no banner after a failure
    });
}

// Overloads and constants are pinned to what the host receives. A network is added to its base
// code, so the banner of Network2 is 102 and the interstitial of Network0 is 200.
TEST(HostRequests, EachRequestSendsItsCodeOrMethod) {
    engine::RecordingHost host;
    engine::setHost(&host);
    PlatformUtil& p = *PlatformUtil::getInstance();
    p.showBanner(VKADType::Network2);
    p.showInterstitial(VKADType::Network0);
    p.showLeaderBoard(3);
    p.quitGame();
    // The host gets the score before the board, the reverse of the order here. Of the 64-bit score
    // only the low 32 bits arrive, so 2^32 + 5 is sent as 5.
    p.reportScore(4, (1LL << 32) + 5);
    p.reportScore(2, std::string("分"));
    p.showapp("app.id");
    p.share("t", "/w/s.png");
    p.setMultTouchEnabled(true);
    p.event(7);
    p.evaluate();
    Calls seen;
    for (const engine::HostCall& call : host.calls()) {
        seen.push_back(describe(call));
    }
    EXPECT_EQ(seen, (Calls{"handlerMsg 102", "handlerMsg 200", "handlerMsg 13", "handlerMsg 3",
                           "reportScore 5 4", "reportScore 分 2", "showappInStore app.id", "share t /w/s.png",
                           "setMultTouchEnabled 1", "event 7", "evaluate"}));
    EXPECT_FALSE(p.hasVideo());  // the recorder answers false unless told
    host.setAnswer("hasVideo", true);
    EXPECT_TRUE(p.hasVideo());
    // A host without the method must give false like one that answers no, even though true was set
    // just before.
    host.removeMethod("hasVideo");
    EXPECT_FALSE(p.hasVideo());
    // The recorder is local to this test, so it is uninstalled before it goes out of scope.
    engine::setHost(nullptr);
}

}  // namespace
