/*
 * Chooses and reads the table once, at construction, so an existing object keeps its language;
 * lookups hand out copies of the texts.
 */
#include "Classes/util/ConstChineseTextManager.h"

#include "Classes/util/Language.h"
#include "engine/io/PlistStrings.h"

ConstChineseTextManager::ConstChineseTextManager()
    : texts_(engine::readPlistStrings(deviceLanguage() == Language::Chinese ? "cn.plist" : "en.plist")) {}

std::string ConstChineseTextManager::GetText(const std::string& key) const {
    auto found = texts_.find(key);
    return found == texts_.end() ? std::string{} : found->second;
}
