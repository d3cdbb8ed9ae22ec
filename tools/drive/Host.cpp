// drive's host command: a callback of the host app into the game, as the app would make it.
#include <functional>
#include <map>

#include "helper/GameController.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ToastUtil.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Parse.h"

namespace drive {

namespace {

using Args = std::vector<std::string>;

// The number of arguments is exact, unlike the range in the driver's command table.
struct Callback {
    size_t args;
    /// False when an argument is not of its type.
    std::function<bool(const Args&)> run;
};

// Appends the arguments at the given places in that order, each checked to fit an int. It stops at
// the first bad one, leaving the earlier values in the output. The places must exist, which host()
// ensures by checking the count first.
bool integers(const Args& args, std::initializer_list<size_t> at, std::vector<int>& out) {
    for (size_t i : at) {
        auto value = parseInteger(args[i]);
        if (!value || *value < INT32_MIN || *value > INT32_MAX) {
            return false;
        }
        out.push_back(int(*value));
    }
    return true;
}

// Wraps a callback without arguments. It reports success once the function returns, whatever that
// did.
template <class F>
Callback plain(F f) {
    return {0, [f](const Args&) {
                f();
                return true;
            }};
}

const std::map<std::string, Callback>& callbacks() {
    static const std::map<std::string, Callback> table = {
        {"showadLayer",
         {4,
          [](const Args& a) {
              std::vector<int> tap;
              // The fourth argument is a number used as a flag: 0 is false, anything else true.
              if (!integers(a, {3}, tap)) {
                  return false;
              }
              PlatformUtil::getInstance()->showadLayer(a[0], a[1], a[2], tap[0] != 0);
              return true;
          }}},
        {"resetGameInfo",
         {5,
          [](const Args& a) {
              std::vector<int> n;
              // Places 0, 1 and 4 become n[0], n[1] and n[2], so n[2] below is the fifth argument,
              // while a[2] and a[3] stay text.
              if (!integers(a, {0, 1, 4}, n)) {
                  return false;
              }
              // The host sends no video weights; those it would send are fixed.
              GameController::getInstance()->resetGameInfos(n[0], n[1], a[2], a[3], n[2], "0,100");
              return true;
          }}},
        {"shareSuccess", plain([] { GameController::getInstance()->shareSuccess(); })},
        {"shareFailOrCancell", plain([] { GameController::getInstance()->clearCountDatas(); })},
        {"videoADFinished", plain([] { PlatformUtil::getInstance()->videoADFinished(); })},
        {"videoADSkipped", plain([] { PlatformUtil::getInstance()->videoADSkipped(); })},
        {"videoADFailed", plain([] { PlatformUtil::getInstance()->videoADFailed(); })},
        {"showTryAgainText",
         plain([] { ToastUtil::getInstance()->showTextWithFileName("text_tryagainlater.png", true); })},
        {"getPhotoFinish", plain([] {})},
    };
    return table;
}

}  // namespace

// The command table guarantees words[1], so the range from the third word on is valid, and empty
// for a callback without arguments. An unknown name, a wrong count and an argument of the wrong
// type all count as a bad command.
bool Driver::host(const Words& words) {
    auto found = callbacks().find(words[1]);
    Args args(words.begin() + 2, words.end());
    return found != callbacks().end() && args.size() == found->second.args && found->second.run(args);
}

}  // namespace drive
