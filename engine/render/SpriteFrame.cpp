/*
 * Keeps named rectangles of textures and fills that store from property list atlases. loadAtlas
 * reads the XML, collects the valid rectangles, finds and loads the one texture they share, and
 * then adds a frame for each. findPicture looks among those frames first and falls back to a
 * picture file, which it wraps in a frame covering the whole texture.
 */
#include "engine/render/SpriteFrame.h"

#include <cstdio>
#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    return engine::create<SpriteFrame>(texture, rect);
}

bool SpriteFrame::init(Texture* texture, Rect rect) {
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // A frame keeps the first name it was given, so one added under a second key still reports the
    // first. An existing entry under the same key is replaced.
    if (frame && frame->name().empty()) {
        frame->setName(name);
    }
    frames_[name] = frame;
}
void SpriteFrameCache::clear() {
    frames_.clear();
}

namespace {

/// The value node that follows <key>name</key> in a <dict>.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    // Keys and values are siblings in a property list, so the value is the node right after its
    // key. An empty dict or a missing key yields an empty node, which lets lookups be chained
    // without checks between them.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string_view(k.text().get()) == key) {
            return k.next_sibling();
        }
    }
    return {};
}

bool parseRect(const char* text, Rect& rect) {
    float x, y, w, h;
    // A space in the pattern matches any run of white space, even none, so "{{2,4},{32,48}}" and a
    // spaced-out form both give 2, 4, 32, 48.
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) {
        return false;
    }
    rect = Rect(x, y, w, h);
    return w >= 0 && h >= 0;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

std::string textureName(pugi::xml_node root, const std::string& plist) {
    pugi::xml_node meta = valueOf(root, "metadata");
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        if (pugi::xml_node v = valueOf(meta, key)) {
            return v.text().get();
        }
    }
    return plist.substr(0, plist.rfind('.')) + ".png";
}

}  // namespace

bool SpriteFrameCache::loadAtlas(const std::string& plist) {
    auto text = files().read(plist);
    if (!text) {
        return false;
    }
    pugi::xml_document doc;
    // Stays empty when the XML does not parse, so that case ends in the same check as a missing
    // frames dictionary.
    pugi::xml_node root;
    if (doc.load_buffer(text->data(), text->size())) {
        root = doc.child("plist").child("dict");
    }
    pugi::xml_node frames = valueOf(root, "frames");
    if (!frames || std::string_view(frames.name()) != "dict") {
        logError("damaged atlas: {}", plist);
        return false;
    }
    // Frames are gathered before the texture is loaded, so a texture that fails leaves the cache
    // as it was. A bad frame is skipped without giving up the others.
    std::vector<std::pair<std::string, Rect>> rects;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        Rect rect;
        pugi::xml_node frame = valueOf(k.next_sibling(), "frame");
        if (!frame || !parseRect(frame.text().get(), rect)) {
            logError("atlas {}: bad frame {}", plist, k.text().get());
            continue;
        }
        rects.emplace_back(k.text().get(), rect);
    }
    std::string full = files().fullPath(plist);
    std::string name = textureName(root, plist);
    // The folder of the atlas comes first; failing that, the bare name is left to the search
    // paths.
    std::string texture = files().exists(folderOf(full) + name) ? folderOf(full) + name : name;
    Texture* loaded = TextureCache::instance().load(texture);
    if (!loaded) {
        return false;
    }
    for (const auto& [frame, rect] : rects) {
        add(frame, SpriteFrame::create(loaded, rect));
    }
    return true;
}

SpriteFrame* findPicture(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::instance().find(name)) {
        return frame;
    }
    if (!files().exists(name)) {
        return nullptr;
    }
    Texture* texture = TextureCache::instance().load(name);
    if (!texture) {
        return nullptr;
    }
    // This frame is not added to the cache, so each call for a plain file makes a new one, though
    // the texture behind it is shared.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect({}, texture->size()));
    frame->setName(name);
    return frame;
}

}  // namespace engine
