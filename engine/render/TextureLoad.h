// A picture file on its way into the texture cache a band of rows at a time, so that a large
// atlas never exists whole in memory: each band is read, reduced and uploaded before the next.
// A display that needs only sizes takes the picture at once.
#pragma once

#include <memory>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureLoad {
public:
    /// For a picture file found on the search paths (or already in the cache).
    explicit TextureLoad(const std::string& file);
    ~TextureLoad();
    TextureLoad(const TextureLoad&) = delete;
    TextureLoad& operator=(const TextureLoad&) = delete;

    /// Reads the file band by band into its texture, then puts it in the cache; the texture, or
    /// null after an error line.
    Texture* finish();

private:
    void open();
    void end(Texture* texture, bool fresh);

    std::string file_, path_;
    std::unique_ptr<ImageReader> reader_;
    Ref<Texture> texture_;
    bool finished_ = false;
};

}  // namespace engine
