// Friend codes: every installation owns a six-digit code, and a friend's valid code, entered
// once on this device, is worth 2000 coins, up to 100 codes. A code is two admissible
// three-digit numbers interleaved and scrambled digit by digit; every installation shares the
// table and the list, so each one accepts the others' codes.
#pragma once

#include <map>
#include <string>
#include <vector>

class FriendCodeManager {
public:
    static FriendCodeManager* getInstance();

    static constexpr int kCodeLength = 6;
    static constexpr int kMaxFilledCodes = 100;
    static constexpr int kCoinsPerCode = 2000;

    std::string encryptCode(const std::string& code);
    std::string decryptCode(const std::string& code);
    /// A new code: two admissible numbers a and b as a0 a1 b0 b1 a2 b2, scrambled.
    std::string generateDorvinCode();
    bool isDorvinCode(const std::string& code);
    /// The player's own code, made and stored on first need.
    std::string getUserDorvinCode();
    std::vector<std::string> getFilledDorvinCodes() const;
    void appendFilledDorvinCode(const std::string& code);
    bool isCodeInFilledDorvinCodes(const std::string& code) const;
    bool isFullOfFilledFriendCodes() const;
    /// Stores the entered code and its coins in one flush, so that neither is kept without
    /// the other.
    void acceptFilledDorvinCode(const std::string& code);

private:
    FriendCodeManager();
    bool isPrimeNumber(int number);
    const std::vector<int>& admissibleNumbers();
    std::string joinedWith(const std::string& code) const;

    std::map<char, char> scramble_;
    std::map<char, char> unscramble_;
    std::vector<int> admissible_;  // filled on first need
};
