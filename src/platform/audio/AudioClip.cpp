#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAl.h"

#include <vorbis/vorbisfile.h>

namespace platform {

namespace {

std::string VorbisError(int code)
{
    switch (code) {
    case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
    case OV_EBADHEADER: return "bad Vorbis header";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EREAD: return "read error";
    case OV_EFAULT: return "decoder fault";
    case OV_HOLE: return "damaged data";
    case OV_EBADLINK: return "damaged stream link";
    default: return "cannot decode (" + std::to_string(code) + ")";
    }
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate)
{
    if (!AudioDevice::Available() || samples_.empty())
        return;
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
    if (buffer_)
        alDeleteBuffers(1, &buffer_);
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
{
    if (channels != 1 && channels != 2)
        return Error{"a sound has one or two channels, not " + std::to_string(channels)};
    if (sampleRate <= 0)
        return Error{"a sound needs a positive sample rate"};
    if (samples.size() % static_cast<size_t>(channels) != 0)
        return Error{"the samples do not fill whole frames"};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadOgg(const std::filesystem::path& path)
{
    OggVorbis_File file;
    if (const int rc = ov_fopen(path.c_str(), &file); rc != 0)
        return Error{"cannot read sound " + path.string() + ": " + (rc == OV_EREAD ? std::string("cannot open the file") : VorbisError(rc))};
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    if (channels != 1 && channels != 2) {
        ov_clear(&file);
        return Error{"sound " + path.string() + " has " + std::to_string(channels) + " channels; one or two are supported"};
    }
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0)
        samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    char chunk[16384];
    int section = 0;
    while (true) {
        const long n = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (n == 0)
            break;
        if (n < 0) {
            ov_clear(&file);
            return Error{"sound " + path.string() + ": " + VorbisError(static_cast<int>(n))};
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk);
        samples.insert(samples.end(), s, s + n / 2);
    }
    ov_clear(&file);
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return FromSamples(path.stem().string(), std::move(samples), channels, rate);
}

} // namespace platform
