/*
 * Makes the sound files and samples that the audio tests feed to the loader. Tone produces
 * interleaved 16-bit samples, and WriteOgg sends them through the Vorbis encoder: samples become
 * blocks, blocks become packets, and packets are gathered into Ogg pages that are written to the
 * file. The libraries fix the order of these calls, from setup through headers and sound to
 * clean-up.
 */
#include "platform/audio/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>

void WriteOgg(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // The last argument is the quality of the variable bit rate, not a rate.
    vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    FILE* out = std::fopen(path.c_str(), "wb");
    ogg_page page;
    // Without flush only full pages are written, and the rest waits for more packets; with flush
    // whatever is left goes out too.
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
        }
    };
    // Vorbis wants these three headers first and in this order. The flush after them makes the
    // sound begin on a new page, as the format demands.
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    writePages(true);

    // Samples that don't fill a whole frame at the end are dropped.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t done = 0;
    while (true) {
        // Works in pieces of up to 1024 frames. With 2500 frames n is 1024, 1024, 452 and then 0.
        const size_t n = std::min<size_t>(1024, frames - done);
        if (n > 0) {
            // The encoder wants one float array for each channel, so the interleaved samples are
            // split up and scaled to the range from -1 to just under 1.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] /
                                   32768.0f;
        }
        // A count of 0 tells the encoder that the sound has ended. The loop therefore makes one
        // last round, so that the remaining blocks are drained before it breaks.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        done += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
        if (n == 0) break;
    }
    writePages(true);
    std::fclose(out);
    // Released in reverse order of use: the block before the encoder state it belongs to, and the
    // info last, since the state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

// The wave advances 0.05 radians a frame whatever the rate, so the pitch follows the rate: about
// 175 Hz at 22050 and 351 Hz at 44100. Every channel gets the same value. Half a second of stereo
// at 44100 gives 22050 frames, or 44100 samples.
std::vector<std::int16_t> Tone(float seconds, int channels, int rate)
{
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<std::int16_t>(
                8000 * std::sin(static_cast<double>(i) * 0.05));
    return samples;
}
