// A rectangle of a texture, in pixels from the texture's top left; neither trimmed nor rotated.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture* texture, Rect rect);
    bool init(Texture* texture, Rect rect);
    Texture* texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Size size() const { return rect_.size; }
    /// The name it was found by: its atlas key, or its file.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string name_;
};

/// The frames of the loaded atlases, by name.
///
/// An atlas is an Apple XML property list whose root dictionary holds:
///   frames    a dictionary of frame name -> dictionary with key "frame": a string
///             "{{x,y},{w,h}}" in pixels from the texture's top left. Keys "rotated" (must be
///             false when present), "offset", "sourceSize" and others are ignored.
///   metadata  a dictionary whose "textureFileName" (or "realTextureFileName") names the
///             texture next to the atlas; without it the atlas's name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    /// Loads an atlas; false with an error line when it cannot be read.
    bool loadAtlas(const std::string& plist);
    SpriteFrame* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    void add(const std::string& name, SpriteFrame* frame);
    void clear();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

/// A picture by name: an atlas frame, else a file on the search paths (quietly null).
SpriteFrame* findPicture(const std::string& name);

}  // namespace engine
