/*
 * Parses a property list and collects the entries whose value is a string element, pairing each
 * key with the node that follows it.
 */
#include "engine/io/PlistStrings.h"

#include <pugixml.hpp>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

std::map<std::string, std::string> readPlistStrings(const std::string& file) {
    std::map<std::string, std::string> strings;
    auto text = files().read(file);
    pugi::xml_document doc;
    if (!text || !doc.load_buffer(text->data(), text->size())) {
        logError("cannot read the text table {}", file);
        return strings;
    }
    // A well-formed file without this dictionary gives a null node, so the loop does not run and
    // the map stays empty.
    pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) == "string") {
            // A repeated key keeps its last string.
            strings[key.text().get()] = value.text().get();
        }
    }
    return strings;
}

}  // namespace engine
