#pragma once

#include "platform/io/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded sound: 16-bit samples, interleaved, with a device buffer when a device is open.
class AudioClip {
public:
    // An Ogg Vorbis file, decoded whole. Its header is read now (a file that is no sound is an
    // error here); the samples are decoded on a thread of their own while the game goes on, and
    // the first use of the device buffer waits for them. With no device nothing is decoded,
    // since nothing would sound. A file damaged beyond its header is logged then and plays as
    // silence.
    static Result<std::shared_ptr<AudioClip>> LoadOgg(const std::filesystem::path& path);
    // An Ogg Vorbis file read as it plays (music, ambience): only its header is read now, so
    // a long track costs no memory until it sounds.
    static Result<std::shared_ptr<AudioClip>> StreamOgg(const std::filesystem::path& path);
    // Samples made in memory (tests, generated sounds). One or two channels.
    static Result<std::shared_ptr<AudioClip>> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                          int channels, int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    size_t Frames() const { return frames_; }
    // Read from its file while it plays rather than held decoded.
    bool Streamed() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    // Length in seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    // The device buffer, 0 without a device (or for a file that would not decode); waits for
    // the decoding of a loaded file.
    unsigned Buffer() const;

    struct Decoding;

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);
    void Upload(const std::vector<std::int16_t>& samples) const;

    std::string name_;
    std::vector<std::int16_t> samples_;
    size_t frames_ = 0;
    std::filesystem::path path_; // streamed clips only
    int channels_;
    int sampleRate_;
    // The decoding still to be waited for; its samples go to the device and are let go.
    mutable std::shared_ptr<Decoding> decoding_;
    mutable unsigned buffer_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace platform
