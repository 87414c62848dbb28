#include "audio/s_Audio.h"
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Decoded {
    std::vector<float> samples; // the first channel
    float seconds = 0;
    float peak = 0;
};

Decoded Decode(const fs::path& file)
{
    Decoded out;
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return out;
    const int channels = ov_info(&ogg, -1)->channels;
    const long rate = ov_info(&ogg, -1)->rate;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while ((n = ov_read_float(&ogg, &pcm, 4096, &section)) > 0)
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) out.peak = std::max(out.peak, std::fabs(pcm[c][i]));
            out.samples.push_back(pcm[0][i]);
        }
    ov_clear(&ogg);
    out.seconds = static_cast<float>(out.samples.size()) / static_cast<float>(rate);
    return out;
}

const fs::path kSound = fs::path(VELMORIA_SOURCE_ASSETS) / "sound";

TEST(SoundAssets, EveryEffectOfTheCatalogueHasItsFile)
{
    TSfxNames names;
    for (const auto& entry : names.Entries())
        EXPECT_TRUE(fs::is_regular_file(kSound / "Sfx" / (entry.name + ".ogg"))) << entry.name;
}

// Decodes whole, at a sane length and level: no silent, clipped or runaway file.
TEST(SoundAssets, EveryCommittedFileDecodesAtASaneLengthAndLevel)
{
    int files = 0;
    for (const auto& item : fs::recursive_directory_iterator(kSound)) {
        if (item.path().extension() != ".ogg") continue;
        ++files;
        const std::string folder = item.path().parent_path().filename().string();
        const Decoded sound = Decode(item.path());
        SCOPED_TRACE(item.path().filename().string());
        ASSERT_FALSE(sound.samples.empty());
        EXPECT_GT(sound.peak, 0.03f) << "audible";
        EXPECT_LT(sound.peak, 0.99f) << "below full scale";
        if (folder == "Music") {
            EXPECT_GE(sound.seconds, 90);
            EXPECT_LT(sound.seconds, 400);
        } else if (folder == "Ambience") {
            EXPECT_GE(sound.seconds, 8);
            EXPECT_LT(sound.seconds, 60);
        } else {
            EXPECT_GT(sound.seconds, 0.03f);
            EXPECT_LT(sound.seconds, 5);
        }
        if (folder != "Sfx" || item.path().stem() == "sfx_card_moveBurnedTorch") {
            // A loop's end runs on into its start: no step at the seam.
            EXPECT_LT(std::fabs(sound.samples.back() - sound.samples.front()), 0.1f * sound.peak + 0.02f) << "seam";
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
