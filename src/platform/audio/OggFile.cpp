/*
 * Wraps a vorbisfile decoder: Open checks that the file is mono or stereo with a usable rate, and
 * Read then fills a buffer with 16-bit samples. The decoder state is owned through file, and a
 * null pointer means there is nothing to close, which is how moved-from objects and failed opens
 * pass the destructor.
 */
#include "platform/audio/OggFile.h"

#include <utility>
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

Result<OggFile> OggFile::Open(const std::filesystem::path& path)
{
    OggFile ogg;
    ogg.file = std::make_unique<OggVorbis_File>();
    if (const int rc = ov_fopen(path.c_str(), ogg.file.get()); rc != 0) {
        // Nothing was opened, so the struct is dropped before the destructor could call ov_clear
        // on it.
        ogg.file.reset();
        return Error{"cannot read sound " + path.string() + ": " +
                     (rc == OV_EREAD ? std::string("cannot open the file") : VorbisError(rc))};
    }
    const vorbis_info* info = ov_info(ogg.file.get(), -1);
    ogg.channels = info ? info->channels : 0;
    ogg.rate = info ? static_cast<int>(info->rate) : 0;
    // Returning from here on still closes the file, through ogg's destructor.
    if (ogg.channels != 1 && ogg.channels != 2)
        return Error{"sound " + path.string() + " has " + std::to_string(ogg.channels) +
                     " channels; one or two are supported"};
    if (ogg.rate <= 0) return Error{"sound " + path.string() + " has no sample rate"};
    return ogg;
}

OggFile::~OggFile()
{
    if (file) ov_clear(file.get());
}

OggFile& OggFile::operator=(OggFile&& other) noexcept
{
    // Without this test a self-move would clear the decoder and keep it.
    if (this == &other) return *this;
    if (file) ov_clear(file.get());
    file = std::move(other.file);
    channels = other.channels;
    rate = other.rate;
    return *this;
}

long OggFile::Read(std::int16_t* samples, size_t count, std::string& error)
{
    size_t done = 0;
    int section = 0;
    while (done < count) {
        // ov_read counts in bytes and often returns less than asked, hence the loop: 4096 bytes
        // add 2048 samples. The constants ask for little-endian, two-byte, signed samples.
        const long n = ov_read(file.get(), reinterpret_cast<char*>(samples + done),
                               static_cast<int>((count - done) * 2), 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            error = VorbisError(static_cast<int>(n));
            return -1;
        }
        done += static_cast<size_t>(n) / 2;
    }
    return static_cast<long>(done);
}

} // namespace platform
