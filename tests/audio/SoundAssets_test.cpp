#include "audio/SceneMusic.h"
#include "audio/s_Audio.h"

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Decoded {
    std::vector<std::vector<float>> channels;
    long rate = 0;
    float peak = 0;

    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    float seconds() const { return rate > 0 ? static_cast<float>(frames()) / static_cast<float>(rate) : 0; }
};

Decoded Decode(const fs::path& file)
{
    Decoded out;
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return out;
    out.channels.resize(static_cast<size_t>(ov_info(&ogg, -1)->channels));
    out.rate = ov_info(&ogg, -1)->rate;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while ((n = ov_read_float(&ogg, &pcm, 4096, &section)) > 0)
        for (size_t c = 0; c < out.channels.size(); ++c)
            for (long i = 0; i < n; ++i) {
                out.channels[c].push_back(pcm[c][i]);
                out.peak = std::max(out.peak, std::fabs(pcm[c][i]));
            }
    ov_clear(&ogg);
    return out;
}

// A two-pole filter, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting of loudness meters at this sample rate: a shelf of about
// +4 dB above 1.7 kHz and a high-pass near 38 Hz.
std::pair<Biquad, Biquad> KWeighting(double rate)
{
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    const Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return {shelf, highPass};
}

// Integrated loudness in LUFS: K-weighted mean square of 400 ms blocks (75 % overlap), the
// channels summed, gated at -70 LUFS and then 10 LU below the mean. A sound shorter than one
// block is measured whole.
double Loudness(const Decoded& sound)
{
    std::vector<double> power(sound.frames(), 0);
    for (const auto& channel : sound.channels) {
        auto [shelf, highPass] = KWeighting(static_cast<double>(sound.rate));
        for (size_t i = 0; i < channel.size(); ++i) {
            const double y = highPass(shelf(channel[i]));
            power[i] += y * y;
        }
    }
    const size_t block = std::min(power.size(), static_cast<size_t>(sound.rate * 4 / 10));
    const size_t step = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= power.size(); start += step) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    const auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (b > 0 && lufs(b) > gate) {
                sum += b;
                ++n;
            }
        return n > 0 ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -100;
    return lufs(gatedMean(lufs(absolute) - 10));
}

// The largest step between neighbouring samples at the loop seam (end into start), against
// the largest step anywhere in the sound: a click shows as a seam far steeper than the rest.
float SeamStep(const Decoded& sound)
{
    float seam = 0;
    for (const auto& channel : sound.channels) seam = std::max(seam, std::fabs(channel.front() - channel.back()));
    return seam;
}

float TypicalStep(const Decoded& sound)
{
    std::vector<float> steps;
    for (const auto& channel : sound.channels)
        for (size_t i = 1; i < channel.size(); i += 7) steps.push_back(std::fabs(channel[i] - channel[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    return steps[steps.size() * 99 / 100];
}

// Seconds before the sound first reaches a tenth of its peak.
float LeadingQuiet(const Decoded& sound)
{
    for (size_t i = 0; i < sound.frames(); ++i)
        for (const auto& channel : sound.channels)
            if (std::fabs(channel[i]) >= 0.1f * sound.peak)
                return static_cast<float>(i) / static_cast<float>(sound.rate);
    return sound.seconds();
}

// The peak of the last millisecond, against the sound's own peak.
float EndingLevel(const Decoded& sound)
{
    const size_t tail = static_cast<size_t>(sound.rate / 1000);
    float end = 0;
    for (const auto& channel : sound.channels)
        for (size_t i = channel.size() - std::min(tail, channel.size()); i < channel.size(); ++i)
            end = std::max(end, std::fabs(channel[i]));
    return end / sound.peak;
}

// How far the last iSeconds lie below the whole sound, in dB (RMS of the first channel).
double EndingDrop(const Decoded& sound, float iSeconds)
{
    const auto& channel = sound.channels[0];
    const size_t tail = std::min(channel.size(), static_cast<size_t>(iSeconds * static_cast<float>(sound.rate)));
    const auto meanSquare = [&](size_t from) {
        double sum = 0;
        for (size_t i = from; i < channel.size(); ++i) sum += static_cast<double>(channel[i]) * channel[i];
        return sum / static_cast<double>(channel.size() - from) + 1e-12;
    };
    return 10 * std::log10(meanSquare(0) / meanSquare(channel.size() - tail));
}

const fs::path kSound = fs::path(VELMORIA_SOURCE_ASSETS) / "sound";

bool IsLoop(const fs::path& file)
{
    const std::string folder = file.parent_path().filename().string();
    return folder != "Sfx" || file.stem() == "sfx_card_moveBurnedTorch";
}

TEST(SoundAssets, EveryEffectOfTheCatalogueAndEveryPieceOfTheSoundtrackHasItsFile)
{
    TSfxNames names;
    for (const auto& entry : names.Entries())
        EXPECT_TRUE(fs::is_regular_file(kSound / "Sfx" / (entry.name + ".ogg"))) << entry.name;
    for (std::string_view track : SceneMusic::Soundtrack())
        EXPECT_TRUE(fs::is_regular_file(kSound / fs::path(track).relative_path())) << track;
}

// Decodes whole at a sane length and level: no silent, clipped or runaway file, no click where
// a loop wraps, no effect that starts late or stops dead, and each kind levelled alike. The
// figures are recorded with the test (--gtest_output=xml), for the table in
// assets/sound/src/README.md.
TEST(SoundAssets, EveryCommittedFileDecodesAtASaneLengthLevelAndSeam)
{
    // Loudness each kind is levelled to by scripts/make-sound, in LUFS. Effects sit further off
    // their target: the script weighs them whole and ungated, and a short one fits no block.
    const std::map<std::string, std::pair<double, double>> kLoudness{
        {"Music", {-18, 1}}, {"Ambience", {-31, 1}}, {"Sfx", {-19, 3.5}}};
    int files = 0;
    for (const auto& item : fs::recursive_directory_iterator(kSound)) {
        if (item.path().extension() != ".ogg") continue;
        ++files;
        const std::string folder = item.path().parent_path().filename().string();
        const std::string name = item.path().stem().string();
        const Decoded sound = Decode(item.path());
        SCOPED_TRACE(item.path().filename().string());
        ASSERT_GT(sound.frames(), 0u);
        EXPECT_GT(sound.peak, 0.03f) << "audible";
        EXPECT_LT(sound.peak, 0.99f) << "below full scale";
        if (folder == "Music") {
            EXPECT_GE(sound.seconds(), 90);
            EXPECT_LT(sound.seconds(), 400);
            // In a playlist a piece stops at its end: it must have finished its last chord there.
            EXPECT_GT(EndingDrop(sound, 0.3f), 15) << "ends on a breath, not mid-phrase";
        } else if (folder == "Ambience") {
            EXPECT_GE(sound.seconds(), 8);
            EXPECT_LT(sound.seconds(), 60);
        } else {
            EXPECT_GT(sound.seconds(), 0.03f);
            EXPECT_LT(sound.seconds(), 5);
        }
        const double loudness = Loudness(sound);
        const auto [target, spread] = kLoudness.at(folder);
        EXPECT_NEAR(loudness, target, spread) << "levelled with the rest of its kind";
        ::testing::Test::RecordProperty(name + "_seconds", std::to_string(sound.seconds()));
        ::testing::Test::RecordProperty(name + "_peak_dbfs", std::to_string(20 * std::log10(sound.peak)));
        ::testing::Test::RecordProperty(name + "_lufs", std::to_string(loudness));
        if (IsLoop(item.path())) {
            const float seam = SeamStep(sound);
            ::testing::Test::RecordProperty(name + "_seam", std::to_string(seam / TypicalStep(sound)));
            EXPECT_LT(seam, 2 * TypicalStep(sound) + 0.002f) << "no click at the seam";
        } else {
            EXPECT_LT(LeadingQuiet(sound), 0.5f) << "sounds when played";
            EXPECT_LT(EndingLevel(sound), 0.1f) << "dies away rather than stopping dead";
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
