/*
 * Decodes an audio file piece by piece with FFmpeg and hands out samples as the caller asks for
 * them. read() copies from pending_ and, when that is used up, has decodeMore() feed packets to
 * the decoder until convert() has resampled new frames into it. At the end of a pass the file is
 * reopened for a loop or the tune is marked ended. The resampler is built once, after the first
 * opening, and serves all passes.
 */
#include "engine/audio/sdl/MusicStream.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace engine {

std::unique_ptr<MusicStream> MusicStream::open(const std::string& path, int rate, int channels,
                                               std::string* error) {
    av_log_set_level(AV_LOG_QUIET);  // a failure is reported once, by the caller
    std::unique_ptr<MusicStream> stream(new MusicStream);
    if (!stream->setUp(path, rate, channels, error)) {
        return nullptr;
    }
    return stream;
}

MusicStream::~MusicStream() {
    // These functions accept null pointers, so a stream whose setUp() stopped halfway is released
    // here too.
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    swr_free(&resampler_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool MusicStream::setUp(const std::string& path, int rate, int channels, std::string* error) {
    path_ = path;
    rate_ = rate;
    channels_ = channels;
    // Has to come first: the resampler's input layout, format and rate are read from the opened
    // codec.
    if (!openDecoder()) {
        *error = "cannot read music " + path;
        return false;
    }
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    if (swr_alloc_set_opts2(&resampler_, &layout, AV_SAMPLE_FMT_S16, rate, &codec_->ch_layout,
                            codec_->sample_fmt, codec_->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler_) < 0) {
        *error = "cannot decode music " + path;
        return false;
    }
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    return true;
}

bool MusicStream::openDecoder() {
    const AVCodec* decoder = nullptr;
    if (avformat_open_input(&format_, path_.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format_, nullptr) < 0 ||
        (stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0)) < 0) {
        return false;
    }
    codec_ = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
    if (avcodec_open2(codec_, decoder, nullptr) < 0) {
        return false;
    }
    // Encoders pad the last packet; a pass ends at the stream's stated length.
    AVStream* stream = format_->streams[stream_];
    if (stream->duration > 0) {
        // Turns the length from the stream's time units into output frames: 96000 units of 1/48000
        // s are 2 seconds, or 88200 frames at 44100. An unknown length is not positive and leaves
        // the value as it was.
        passFrames_ = av_rescale_q(stream->duration, stream->time_base, {1, rate_});
    }
    return true;
}

size_t MusicStream::read(int16_t* out, size_t count, bool loop) {
    size_t written = 0;
    while (written < count) {
        // consumed_ marks how much of pending_ has been handed out, so leftovers from one call
        // serve the next. The buffer is emptied only once all of it is used.
        if (consumed_ == pending_.size()) {
            pending_.clear();
            consumed_ = 0;
            if (!decodeMore(loop)) {
                break;
            }
            continue;
        }
        size_t n = std::min(count - written, pending_.size() - consumed_);
        std::memcpy(out + written, pending_.data() + consumed_, n * sizeof(int16_t));
        written += n;
        consumed_ += n;
    }
    return written;
}

// Decodes until some samples are pending; at the end of the file it drains the decoder,
// then starts over or ends.
bool MusicStream::decodeMore(bool loop) {
    while (pending_.empty() && !ended_) {
        if (receiveFrames()) {
            continue;
        }
        // A pass ends when the drained decoder has no more to give, or earlier when the stated
        // length has been made. The tests below run in order, so the file is reopened only for a
        // looping tune that made sound.
        if (draining_ || (passFrames_ > 0 && passMade_ >= passFrames_)) {
            // A pass that made no sound would only repeat: the tune ends instead.
            if (!loop || !soundSinceRewind_ || !rewind()) {
                ended_ = true;
            }
            continue;
        }
        int got = av_read_frame(format_, packet_);
        if (got < 0) {
            draining_ = true;
            // A null packet tells the decoder that the input is over; the frames it still holds
            // then come out through receiveFrames().
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        // Packets of other streams, such as a cover picture, are read past; the unref below must
        // happen for both kinds.
        if (packet_->stream_index == stream_) {
            avcodec_send_packet(codec_, packet_);
        }
        av_packet_unref(packet_);
    }
    return !pending_.empty();
}

bool MusicStream::receiveFrames() {
    bool any = false;
    while (avcodec_receive_frame(codec_, frame_) == 0) {
        convert(frame_);
        av_frame_unref(frame_);
        any = true;
    }
    // Frames can arrive and still add no samples, when the resampler holds them back or the pass
    // is already full. The caller then goes on feeding or ends the pass.
    return any && !pending_.empty();
}

void MusicStream::convert(const AVFrame* frame) {
    // An upper bound in frames per channel, counting what the resampler has buffered. pending_ is
    // grown to this size and cut back below to what was really kept.
    int room = swr_get_out_samples(resampler_, frame->nb_samples);
    if (room <= 0) {
        return;
    }
    size_t start = pending_.size();
    pending_.resize(start + size_t(room) * channels_);
    auto* target = reinterpret_cast<uint8_t*>(pending_.data() + start);
    int made = swr_convert(resampler_, &target, room, const_cast<const uint8_t**>(frame->extended_data),
                           frame->nb_samples);
    int64_t kept = std::max(made, 0);
    if (passFrames_ > 0) {
        // Cuts the padding: with a pass of 88200 frames and 88000 made, a frame of 1152 adds only
        // 200.
        kept = std::min(kept, std::max<int64_t>(passFrames_ - passMade_, 0));
    }
    passMade_ += kept;
    pending_.resize(start + size_t(kept) * channels_);
    if (kept > 0) {
        soundSinceRewind_ = true;
    }
}

// Opening the file afresh, rather than seeking, makes the decoder drop its start-up samples
// again, so that a looping tune starts over without a silent gap.
bool MusicStream::rewind() {
    // Both must be released and null before openDecoder() fills the same members again.
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    draining_ = false;
    soundSinceRewind_ = false;
    passMade_ = 0;
    return openDecoder();
}

}  // namespace engine
