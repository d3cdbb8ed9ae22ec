/*
 * Makes, checks and records friend codes, with the key-value store as the lasting state: the
 * player's own code under one key, the entered ones as a comma-separated list under another.
 * Making and checking mirror each other through the maps built in the constructor and the shared
 * list of numbers. acceptFilledDorvinCode tests nothing itself, so its caller must first rule out
 * an invalid code, a repeated one and a full list.
 */
#include "Classes/util/FriendCodeManager.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/util/UserData.h"
#include "Classes/util/Util.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

namespace {

// Saved codes are found by these names; under a changed name the stored ones would no longer be
// read.
constexpr const char* kOwnCodeKey = "_______USER_DORVINCODE";
constexpr const char* kFilledCodesKey = "_______FILLED_DORVINCODES";
constexpr const char* kSeparator = ",";

// Digit i is scrambled to the i-th character.
constexpr char kScrambleTable[] = "4916073582";

// Three-digit primes; a code is made of two of them.
constexpr int kAdmissible[] = {
    101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 211, 223, 227, 229, 233, 239,
    241, 251, 257, 263, 269, 271, 277, 281, 283, 331, 337, 347, 349, 353, 359, 367, 373, 379, 383, 389, 397,
    401, 409, 419, 457, 461, 463, 467, 479, 487, 491, 499, 503, 509, 521, 523, 541, 547, 593, 599, 601, 607,
    613, 617, 619, 631, 641, 643, 647, 653, 659, 661, 673, 727, 733, 739, 743, 751, 757, 761, 769, 773, 787,
    797, 809, 811, 821, 859, 863, 877, 881, 883, 887, 907, 911, 919, 929, 937, 941, 947, 953, 967,
};
static_assert(std::size(kAdmissible) == 103);

engine::KeyValueStore& store() {
    return engine::keyValueStore();
}

// A character missing from the map stays as it is, which no code accepts.
std::string mapped(const std::string& code, const std::map<char, char>& map) {
    std::string out = code;
    for (char& c : out) {
        auto found = map.find(c);
        if (found != map.end()) {
            c = found->second;
        }
    }
    return out;
}

// Text with a non-digit gives -1, which is not in the list and so fails the check. Leading zeros
// vanish: "011" becomes 11 and fails as well.
int numberOf(const std::string& digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })
               ? std::atoi(digits.c_str())
               : -1;
}

}  // namespace

FriendCodeManager* FriendCodeManager::getInstance() {
    static auto* instance = new FriendCodeManager();  // lives for the whole run
    return instance;
}

FriendCodeManager::FriendCodeManager() {
    // The table must hold each digit once: with a repeated character the reverse map would lose a
    // digit, and decryptCode could not undo encryptCode.
    for (char digit = '0'; digit <= '9'; ++digit) {
        char to = kScrambleTable[digit - '0'];
        scramble_[digit] = to;
        unscramble_[to] = digit;
    }
}

std::string FriendCodeManager::encryptCode(const std::string& code) {
    return mapped(code, scramble_);
}

std::string FriendCodeManager::decryptCode(const std::string& code) {
    return mapped(code, unscramble_);
}

const std::vector<int>& FriendCodeManager::admissibleNumbers() {
    if (admissible_.empty()) {
        admissible_.assign(std::begin(kAdmissible), std::end(kAdmissible));
    }
    return admissible_;
}

// Looks the number up instead of testing it for divisors: 179 is prime but not listed, so it is
// refused.
bool FriendCodeManager::isPrimeNumber(int number) {
    const std::vector<int>& numbers = admissibleNumbers();
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::string FriendCodeManager::generateDorvinCode() {
    const std::vector<int>& numbers = admissibleNumbers();
    std::string a = std::to_string(numbers[size_t(lrand48()) % numbers.size()]);
    std::string b = std::to_string(numbers[size_t(lrand48()) % numbers.size()]);
    // Holds as long as the list has three-digit numbers only; the interleaving below reads three
    // digits of each by index.
    if (!engine::check(a.size() == b.size())) {
        return encryptCode(a + b);
    }
    // With a = 101 and b = 359 the digits are 103519 before scrambling.
    return encryptCode({a[0], a[1], b[0], b[1], a[2], b[2]});
}

bool FriendCodeManager::isDorvinCode(const std::string& code) {
    // The length has to be tested first, as the digits below are read by fixed index. An
    // unscrambled 103519 splits back into 101 and 359.
    if (code.size() != kCodeLength) {
        return false;
    }
    std::string d = decryptCode(code);
    return isPrimeNumber(numberOf({d[0], d[1], d[4]})) && isPrimeNumber(numberOf({d[2], d[3], d[5]}));
}

std::string FriendCodeManager::getUserDorvinCode() {
    std::string own = store().getString(kOwnCodeKey);
    if (own.empty()) {
        own = generateDorvinCode();
        // Stored and flushed before it is handed out, so that later calls and later runs give the
        // same code.
        store().setString(kOwnCodeKey, own);
        store().flush();
    }
    return own;
}

std::vector<std::string> FriendCodeManager::getFilledDorvinCodes() const {
    std::vector<std::string> codes;
    std::string filled = store().getString(kFilledCodesKey);
    if (!filled.empty()) {
        Util::getInstance()->cutStringToStringVector(filled, kSeparator, codes);
    }
    return codes;
}

// The first code goes in without a separator, so the list does not begin with an empty entry; the
// second makes it "first,second".
std::string FriendCodeManager::joinedWith(const std::string& code) const {
    std::string filled = store().getString(kFilledCodesKey);
    return filled.empty() ? code : filled + kSeparator + code;
}

// Records the code without adding coins, unlike acceptFilledDorvinCode.
void FriendCodeManager::appendFilledDorvinCode(const std::string& code) {
    store().setString(kFilledCodesKey, joinedWith(code));
    store().flush();
}

bool FriendCodeManager::isCodeInFilledDorvinCodes(const std::string& code) const {
    std::vector<std::string> codes = getFilledDorvinCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool FriendCodeManager::isFullOfFilledFriendCodes() const {
    return getFilledDorvinCodes().size() >= size_t(kMaxFilledCodes);
}

void FriendCodeManager::acceptFilledDorvinCode(const std::string& code) {
    Model coins = UserData::getInstance()->getmodelByType(UserDataType::Coins);
    store().setString(kFilledCodesKey, joinedWith(code));
    // Where no coins are stored yet, the sum starts from the model's default value, so the first
    // code gives that plus 2000.
    store().setInt(coins.key, store().getInt(coins.key, coins.defaultValue) + kCoinsPerCode);
    store().flush();
}
