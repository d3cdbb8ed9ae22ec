// A picture file on its way into the texture cache a band of rows at a time, so that a large
// atlas neither exists whole in memory nor holds up a frame: each advance() reads, reduces and
// uploads about as many of its pixels as it is given. A display that needs only sizes takes the
// picture at once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureLoad {
public:
    using Done = std::function<void(Texture*)>;
    /// Starts on a picture file found on the search paths (or already in the cache). `done` is
    /// called once, when the texture is complete and in the cache, or with null after an error line.
    explicit TextureLoad(const std::string& file, Done done = {});
    ~TextureLoad();
    TextureLoad(const TextureLoad&) = delete;
    TextureLoad& operator=(const TextureLoad&) = delete;

    /// The first call reads the file and begins the texture (a PNG or JPEG is decoded then);
    /// each later one takes bands of rows until about `pixels` of the picture have come (one band
    /// at least). True once the load has ended.
    bool advance(size_t pixels);
    /// Takes the rest at once; the texture, or null.
    Texture* finish();
    bool finished() const { return finished_; }
    /// The complete texture; null while it loads or when it could not be read.
    Texture* texture() const { return finished_ ? texture_.get() : nullptr; }

private:
    void open();
    void end(Texture* texture, bool fresh);

    std::string file_, path_;
    Done done_;
    std::unique_ptr<ImageReader> reader_;
    Ref<Texture> texture_;
    bool opened_ = false, finished_ = false;
};

}  // namespace engine
