// A table of texts by key, read from "cn.plist" on a Chinese device and "en.plist" otherwise.
#pragma once

#include <map>
#include <string>

class ConstChineseTextManager {
public:
    ConstChineseTextManager();
    /// The text under the key; empty when the table has none.
    std::string GetText(const std::string& key) const;

private:
    std::map<std::string, std::string> texts_;
};
