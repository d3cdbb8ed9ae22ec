// A tune decoded as it plays: any file that libavformat reads, turned into interleaved
// 16-bit samples at the device's rate. A looping tune starts over without a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct SwrContext;
struct AVPacket;
struct AVFrame;

namespace engine {

class MusicStream {
public:
    /// Opens the file for output at the given rate and channel count (1 or 2); null with *error.
    static std::unique_ptr<MusicStream> open(const std::string& path, int rate, int channels,
                                             std::string* error);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Writes up to count samples (frames x channels); fewer only once a tune that does not
    /// loop has ended, or the file fails.
    size_t read(int16_t* out, size_t count, bool loop);
    bool ended() const { return ended_; }

private:
    MusicStream() = default;
    bool setUp(const std::string& path, int rate, int channels, std::string* error);
    bool openDecoder();
    bool decodeMore(bool loop);
    bool receiveFrames();
    void convert(const AVFrame* frame);
    bool rewind();

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    int rate_ = 0, channels_ = 0;
    std::vector<int16_t> pending_;
    size_t consumed_ = 0;
    bool draining_ = false;
    bool soundSinceRewind_ = false;
    int64_t passFrames_ = 0;  // output frames in one pass through the file; 0: unknown
    int64_t passMade_ = 0;
    bool ended_ = false;
};

}  // namespace engine
