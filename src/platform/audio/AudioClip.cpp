#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OggFile.h"
#include "platform/audio/OpenAl.h"

#include <vorbis/vorbisfile.h>

#include <iterator>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size() / static_cast<size_t>(channels)),
      channels_(channels), sampleRate_(sampleRate)
{
    if (!AudioDevice::Available() || samples_.empty()) return;
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)), sampleRate_);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
}

AudioClip::~AudioClip()
{
    if (buffer_) alDeleteBuffers(1, &buffer_);
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                          int channels, int sampleRate)
{
    if (channels != 1 && channels != 2)
        return Error{"a sound has one or two channels, not " + std::to_string(channels)};
    if (sampleRate <= 0) return Error{"a sound needs a positive sample rate"};
    if (samples.size() % static_cast<size_t>(channels) != 0) return Error{"the samples do not fill whole frames"};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

Result<std::shared_ptr<AudioClip>> AudioClip::StreamOgg(const std::filesystem::path& path)
{
    auto ogg = OggFile::Open(path);
    if (!ogg) return Error{ogg.ErrorMessage()};
    const ogg_int64_t total = ov_pcm_total(ogg->file.get(), -1);
    if (total <= 0) return Error{"sound " + path.string() + " has no length"};
    std::shared_ptr<AudioClip> clip(new AudioClip(path.stem().string(), {}, ogg->channels, ogg->rate));
    clip->frames_ = static_cast<size_t>(total);
    clip->path_ = path;
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadOgg(const std::filesystem::path& path)
{
    auto ogg = OggFile::Open(path);
    if (!ogg) return Error{ogg.ErrorMessage()};
    OggVorbis_File& file = *ogg->file;
    const int channels = ogg->channels;
    const int rate = ogg->rate;
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    std::int16_t chunk[8192];
    std::string error;
    while (true) {
        const long n = ogg->Read(chunk, std::size(chunk), error);
        if (n < 0) return Error{"sound " + path.string() + ": " + error};
        if (n == 0) break;
        samples.insert(samples.end(), chunk, chunk + n);
    }
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return FromSamples(path.stem().string(), std::move(samples), channels, rate);
}

} // namespace platform
