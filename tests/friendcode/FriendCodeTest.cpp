// Friend codes: codes made on one installation and entered on another through the keypad,
// the refusals, the coins stored with their code, the log that shows no code, and the
// hundredth code that closes the feature.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/MusicManager.h"
#include "Classes/scene/FriendCode/FCFilledNumberBoard.h"
#include "Classes/scene/FriendCode/FriendCodeButton.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "Classes/util/FriendCodeManager.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Menu.h"
#include "helper/share/ToastUtil.h"
#include "tests/game/AudioRecorder.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Both keys are spelled out here so that the tests can read and fill the store behind the
// manager's back; they have to match the keys it uses. The filled codes are kept under the first
// as one string, joined by commas.
constexpr const char* kFilledKey = "_______FILLED_DORVINCODES";
constexpr const char* kOwnKey = "_______USER_DORVINCODE";

FriendCodeManager& codes() {
    return *FriendCodeManager::getInstance();
}

std::string coinKey() {
    return UserData::getInstance()->getmodelByType(UserDataType::Coins).key;
}

/// Remembers what every flush made durable.
class FlushLog : public DurableStore {
public:
    // The base class has to flush first: the copy is taken from what is durable after this flush,
    // not before it.
    bool flush() override {
        DurableStore::flush();
        snapshots.push_back(durable);
        return true;
    }
    // One copy of the whole durable content for each flush, in order, so a test can look at the
    // states in between and not just the last one.
    std::vector<std::map<std::string, Value, std::less<>>> snapshots;
};

/// A code of another installation, made with its own store.
std::string codeOfAnotherInstallation(long seed) {
    // The code is made in a store of its own, so it neither reads nor replaces the code of the
    // installation under test. The seed makes it repeatable.
    engine::MemoryStore other;
    engine::setKeyValueStore(&other);
    engine::seedRandom(seed);
    std::string code = codes().getUserDorvinCode();
    // The local store dies on return, so it must be taken out of use first. Callers have to
    // install their own store again before they touch the manager.
    engine::setKeyValueStore(nullptr);
    return code;
}

class FriendCodes : public ScreenTest {
protected:
    FriendCodes() {
        engine::setKeyValueStore(&log);
        loadAtlases(false);
        engine::AudioEngine::instance().setBackend(&audio);
    }
    // The recorder is a member and is destroyed after this body, so the engine has to let go of it
    // here.
    ~FriendCodes() override { engine::AudioEngine::instance().setBackend(nullptr); }

    FriendCodeLayer* open() {
        FriendCodeLayer* dialog = FriendCodeLayer::create();
        dialog->runEnter(EnterType::Immediately);
        game.frames(1);
        return dialog;
    }
    // Finds the key on a grid of three columns, 250 apart. '5' has index 4, so row 1 and column 1:
    // (540, 1010). '0' has index 10, the middle of the fourth row: (540, 510). Index 11, to its
    // right, is the delete key.
    void tapKey(char digit) {
        int index = digit == '0' ? 10 : digit - '1';
        const int row = index / 3, column = index % 3;
        game.tap(540 - 250 + float(column) * 250, 960 + 300 - float(row) * 250);
    }
    void type(const std::string& code) {
        for (char digit : code) {
            // A frame after each tap lets the board take the digit before the next one comes.
            tapKey(digit);
            game.frames(1);
        }
    }
    /// Types the code and answers the toast that it brought.
    std::string enter(const std::string& code) {
        game.seconds(2);  // earlier toasts have gone
        type(code);
        // The first name with a living toast wins, which is why earlier toasts must be gone before
        // the typing starts. If none is alive, the returned text fails the caller's comparison in
        // readable form.
        for (const char* toast :
             {"text_get2000coins.png", "text_notowncode.png", "text_notsamecode.png", "text_errorcode.png"}) {
            if (ToastUtil::getInstance()->aliveCount(toast) > 0) {
                return toast;
            }
        }
        return "no toast";
    }
    int buttonClicks() const {
        std::string file = MusicManager::getInstance()->getEffectFileName(EffectType::Button);
        // Compares only the end of each recorded path, so a folder in front of the file name does
        // not matter.
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&](const std::string& path) { return path.ends_with(file); }));
    }

    FlushLog log;
    AudioRecorder audio;
};

TEST(FriendCodeManager, MadeCodesAreValidAndOthersAreNot) {
    engine::MemoryStore store;
    engine::setKeyValueStore(&store);
    for (long seed = 1; seed <= 300; ++seed) {
        // Fixed seeds give the same 300 codes on each run, so a failure can be repeated.
        engine::seedRandom(seed);
        std::string code = codes().generateDorvinCode();
        ASSERT_EQ(code.size(), 6u);
        EXPECT_TRUE(codes().isDorvinCode(code)) << code;
        // A made code is in its encrypted form; decrypting and encrypting it again must give back
        // the same six digits.
        EXPECT_EQ(codes().encryptCode(codes().decryptCode(code)), code);
        // One digit too few, one too many, and a letter in the last place are each refused.
        EXPECT_FALSE(codes().isDorvinCode(code.substr(0, 5)));
        EXPECT_FALSE(codes().isDorvinCode(code + code[0]));
        EXPECT_FALSE(codes().isDorvinCode(code.substr(0, 5) + "x"));
    }
    // The plain digits a0 a1 b0 b1 a2 b2 of two admissible numbers, and of numbers that are not.
    EXPECT_TRUE(codes().isDorvinCode(codes().encryptCode("101317")));   // 101 and 137
    // Read by the layout above, the digits give a = 1, 0, 1 and b = 1, 3, 8. One bad number is
    // enough to refuse the code.
    EXPECT_FALSE(codes().isDorvinCode(codes().encryptCode("101318")));  // 138
    EXPECT_FALSE(codes().isDorvinCode(codes().encryptCode("101007")));  // 100 is no prime
    // Both numbers are prime, so being prime is not enough: they must also be on the manager's
    // list.
    EXPECT_FALSE(codes().isDorvinCode(codes().encryptCode("991919")));  // 991 and 199 are not on the list
    engine::setKeyValueStore(nullptr);
}

TEST_F(FriendCodes, AFriendsCodeIsAcceptedOnceAndPaysWithItsCoinsInOneFlush) {
    // Made before the dialog opens, because the helper leaves no store installed. The next two
    // lines put this test's store back and choose another seed, so that the own code differs from
    // the friend's.
    std::string friendCode = codeOfAnotherInstallation(7);
    engine::setKeyValueStore(&log);
    engine::seedRandom(11);
    FriendCodeLayer* dialog = open();
    // Opening the dialog has already stored an own code; nothing was typed yet.
    std::string own = log.getString(kOwnKey);
    ASSERT_EQ(own.size(), 6u);
    ASSERT_NE(own, friendCode);
    std::string wrong = "000000";
    ASSERT_FALSE(codes().isDorvinCode(wrong));

    struct Step {
        std::string code, toast;
        int coins;
    };
    // The order matters: the second step enters the code that the first one had accepted. Coins
    // rise from 0 to 2000 once and must stay there through the three refusals.
    for (const Step& step :
         {Step{friendCode, "text_get2000coins.png", 2000}, Step{friendCode, "text_notsamecode.png", 2000},
          Step{own, "text_notowncode.png", 2000}, Step{wrong, "text_errorcode.png", 2000}}) {
        EXPECT_EQ(enter(step.code), step.toast) << step.code;
        EXPECT_EQ(log.durableInt(coinKey()), step.coins);
        EXPECT_EQ(dialog->getBoard()->getLastFilledIndex(), -1);  // ready for the next code
    }
    EXPECT_EQ(codes().getFilledDorvinCodes(), std::vector<std::string>{friendCode});
    // Code and coins must appear in the same flush, or an app ended between two flushes would keep
    // one without the other. Snapshots from before the payment have neither, which also counts as
    // equal.
    for (const auto& snapshot : log.snapshots) {
        auto filled = snapshot.find(kFilledKey);
        auto coins = snapshot.find(coinKey());
        // The end check comes first, so the iterator is not read when the key is absent.
        bool hasCode = filled != snapshot.end() && std::get<std::string>(filled->second) == friendCode;
        bool hasCoins = coins != snapshot.end() && std::get<int>(coins->second) == 2000;
        EXPECT_EQ(hasCode, hasCoins) << "a code kept without its coins, or coins without their code";
    }
}

TEST_F(FriendCodes, TheDialogWritesNoValidCodeToTheLog) {
    std::vector<std::string> lines;
    engine::setDebugLogging(true);
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    open();
    // Two digits leave the entry unfinished, so a valid code in the log could not come from a
    // completed entry.
    type("12");
    game.seconds(1);
    // The sink writes into a local vector and is removed before the loop, so that checking a line
    // cannot add another while the vector is being walked.
    engine::setLogSink({});
    engine::setDebugLogging(false);
    for (const std::string& line : lines) {
        // Slides a window of six characters over the line: eight characters give the starts 0, 1
        // and 2. Adding 6 to the index, rather than subtracting it from the unsigned size, keeps
        // lines shorter than six from wrapping around.
        for (size_t at = 0; at + 6 <= line.size(); ++at) {
            EXPECT_FALSE(codes().isDorvinCode(line.substr(at, 6))) << line;
        }
    }
}

TEST_F(FriendCodes, DeleteEmptiesTheLastSlotOrOnlyClicks) {
    FriendCodeLayer* dialog = open();
    // The fourth row's right key, at (790, 510), in the same grid that tapKey uses.
    engine::Vec2 erase{540 + 250, 960 + 300 - 3 * 250};
    game.tap(erase.x, erase.y);
    game.frames(1);
    // With an empty board the key still clicks, and the index stays at -1 instead of going below
    // it.
    EXPECT_GE(buttonClicks(), 1);
    EXPECT_EQ(dialog->getBoard()->getLastFilledIndex(), -1);
    type("385");
    game.tap(erase.x, erase.y);
    game.frames(1);
    EXPECT_EQ(dialog->getBoard()->enteredCode(), "38");
    // The new digit goes into the slot that was just emptied: 385 becomes 38, then 381.
    type("1");
    EXPECT_EQ(dialog->getBoard()->enteredCode(), "381");
}

TEST_F(FriendCodes, TheHundredthCodeClosesTheDialogAndTakesTheButtonAway) {
    std::string filled;
    // Fills the list up to one short of the limit, so that the next accepted code is the one that
    // closes the feature.
    for (int i = 0; i < FriendCodeManager::kMaxFilledCodes - 1; ++i) {
        if (i) {
            filled += ',';
        }
        filled += codeOfAnotherInstallation(1000 + i);
    }
    std::string last = codeOfAnotherInstallation(5000);
    engine::setKeyValueStore(&log);
    log.setString(kFilledKey, filled);
    // Codes of different seeds could coincide. If the last one were in the list already, it would
    // be refused and the limit not reached.
    ASSERT_FALSE(codes().isCodeInFilledDorvinCodes(last));
    int full = 0;
    // The handler captures a local counter, so it is removed at the end of the test before that
    // counter goes away.
    engine::NotificationCenter::instance().add(this, "EVENT_FRIENDCODE_FULL",
                                               [&](engine::Object*) { ++full; });

    FriendCodeButton* button = FriendCodeButton::create();
    auto* menu = engine::Menu::create(button);
    // With the menu at the origin, the button's position is also its place in the scene.
    menu->setPosition({0, 0});
    button->setPosition(200, 1600);
    scene->addChild(menu);
    // Converts the middle of the button's content to world coordinates, which hits it whatever its
    // anchor is.
    engine::Vec2 at =
        button->convertToWorld({button->contentSize().width / 2, button->contentSize().height / 2});
    game.tap(at.x, at.y);
    game.frames(1);
    ASSERT_NE(FriendCodeLayer::shown(), nullptr);
    EXPECT_EQ(enter(last), "text_get2000coins.png");
    game.frames(1);
    // The event comes exactly once, and the code that fills the list is still paid like the
    // others.
    EXPECT_EQ(full, 1);
    EXPECT_EQ(FriendCodeLayer::shown(), nullptr);
    EXPECT_TRUE(allOf<FriendCodeButton>(scene).empty());
    EXPECT_TRUE(codes().isFullOfFilledFriendCodes());
    EXPECT_EQ(log.durableInt(coinKey()), 2000);
    engine::NotificationCenter::instance().removeAll(this);
}

}  // namespace
