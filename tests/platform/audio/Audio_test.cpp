/*
 * Tests the sound layer from the mixer through clips to voices. Clips are made from generated
 * tones, either straight from samples or through Ogg files written to the temporary folder. Voices
 * then play them in real time, so checks on playing time allow for a moving clock and waits have a
 * deadline. The mixer is shared by the whole process, so tests that change it reset it afterwards.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioVoice.h"

#include "platform/audio/OggWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace platform;

namespace {

AudioClipPtr Clip(float seconds)
{
    return *AudioClip::FromSamples("tone", Tone(seconds, 1, 22050), 1, 22050);
}

// Tests share this folder, so each uses file names of its own.
std::filesystem::path Temp(const char* name)
{
    return std::filesystem::path(testing::TempDir()) / name;
}

} // namespace

TEST(AudioMixer, GroupsAreSetInDecibelsByTheirExposedNames)
{
    AudioMixer::Reset();
    struct Case {
        const char* name;
        MixerGroup group;
        // The decibels asked for, the decibels kept after limiting, and the resulting linear gain.
        float set, stored, gain;
    };
    // The gain is 10 to the power of dB / 20, so -6.0206 gives 0.5 and 20 gives 10. Values are
    // held between -80 and 20: -200 is kept as -80, which counts as silence, and 40 as 20.
    const Case cases[] = {
        {"musicVolume", MixerGroup::Music, -6.0206f, -6.0206f, 0.5f},
        {"sfxVolume", MixerGroup::Sfx, -80, -80, 0},
        {"ambienceVolume", MixerGroup::Ambience, -200, -80, 0},
        {"sfxVolume", MixerGroup::Sfx, 0, 0, 1},
        {"musicVolume", MixerGroup::Music, 40, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AudioMixer::SetFloat(c.name, c.set));
        // Starts at a value that no case stores, so a GetFloat that writes nothing is noticed.
        float db = 1;
        ASSERT_TRUE(AudioMixer::GetFloat(c.name, db));
        EXPECT_FLOAT_EQ(db, c.stored);
        EXPECT_NEAR(AudioMixer::Gain(c.group), c.gain, 1e-4f);
    }
    // Names are matched with their case, and a failed lookup must leave the caller's variable
    // alone.
    float untouched = 7;
    EXPECT_FALSE(AudioMixer::SetFloat("masterVolume", 0));
    EXPECT_FALSE(AudioMixer::GetFloat("MusicVolume", untouched));
    EXPECT_EQ(untouched, 7);
    AudioMixer::Reset();
}

TEST(AudioClip, OggFilesDecodeWithTheirLengthAndChannels)
{
    const auto path = Temp("tone.ogg");
    WriteOgg(path, Tone(0.5f, 2, 44100), 2, 44100);
    auto clip = AudioClip::LoadOgg(path);
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_EQ((*clip)->Channels(), 2);
    EXPECT_EQ((*clip)->SampleRate(), 44100);
    EXPECT_NEAR((*clip)->Length(), 0.5f, 0.01f);
    // The clip is named after the file without its extension.
    EXPECT_EQ((*clip)->Name(), "tone");
}

TEST(AudioClip, LoadedFilesDecodeBesideTheGameAndTheirBufferWaitsForIt)
{
    if (!AudioDevice::Available()) GTEST_SKIP() << "no sound device, so nothing is decoded";
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Twelve clips are loaded and the six with even k are kept. The others lose their last
    // reference here at the end of the loop body, possibly while their decoding is still waiting.
    for (int k = 0; k < 12; ++k) {
        const std::string name = "decoded-" + std::to_string(k) + ".ogg";
        WriteOgg(Temp(name.c_str()), Tone(0.3f, 1, 22050), 1, 22050);
        auto clip = AudioClip::LoadOgg(Temp(name.c_str()));
        ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
        EXPECT_NEAR((*clip)->Length(), 0.3f, 0.01f); // known from the header at once
        // Every other clip goes before it could be decoded; the rest still decode.
        if (k % 2 == 0) clips.push_back(*clip);
    }
    // Asking for the buffer waits for the decoding, so no sleep is needed before this check.
    for (const auto& clip : clips) EXPECT_NE(clip->Buffer(), 0u) << clip->Name();
}

TEST(AudioClip, StreamedOggReadsOnlyItsHeaderFirst)
{
    const auto path = Temp("stream.ogg");
    WriteOgg(path, Tone(2, 1, 22050), 1, 22050);
    auto clip = AudioClip::StreamOgg(path);
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_TRUE((*clip)->Streamed());
    EXPECT_NEAR((*clip)->Length(), 2, 0.01f);
    // A streamed clip has no single buffer holding the whole sound.
    EXPECT_EQ((*clip)->Buffer(), 0u);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the file is opened for reading.
    std::ofstream(Temp("bad-stream.ogg")) << "no";
    EXPECT_FALSE(AudioClip::StreamOgg(Temp("bad-stream.ogg")).Ok());
}

TEST(AudioClip, BadFilesAndSamplesAreErrors)
{
    std::ofstream(Temp("text.ogg")) << "this is not a sound";
    // Creates an empty file. The third name, missing.ogg, is not written at all.
    std::ofstream(Temp("empty.ogg"));
    for (const char* name : {"text.ogg", "empty.ogg", "missing.ogg"}) {
        auto clip = AudioClip::LoadOgg(Temp(name));
        EXPECT_FALSE(clip.Ok()) << name;
        // The message has to name the file, or a failed load couldn't be traced to it.
        EXPECT_NE(clip.ErrorMessage().find(name), std::string::npos) << clip.ErrorMessage();
    }
    // Three samples in two channels make one and a half frames. The next two lines try a channel
    // count of 3 and a rate of 0.
    EXPECT_FALSE(AudioClip::FromSamples("x", {0, 0, 0}, 2, 44100).Ok()) << "half a frame";
    EXPECT_FALSE(AudioClip::FromSamples("x", {0}, 3, 44100).Ok());
    EXPECT_FALSE(AudioClip::FromSamples("x", {0}, 1, 0).Ok());
}

TEST(AudioVoice, PlayPauseResumeStopAndTime)
{
    AudioVoice voice;
    voice.Play(); // no clip: nothing happens
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.ClipLength(), 0);

    voice.SetClip(Clip(5));
    EXPECT_NEAR(voice.ClipLength(), 5, 0.01f);
    voice.SetTime(2);
    EXPECT_FLOAT_EQ(voice.Time(), 2) << "a time set while stopped is where the next play starts";
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    // Only a lower bound, because the sound moves on between Play and this line.
    EXPECT_GE(voice.Time(), 1.99f);

    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    const float paused = voice.Time();
    voice.UnPause();
    EXPECT_TRUE(voice.IsPlaying());
    // Resuming continues from where it was paused; starting over would give a time near 0.
    EXPECT_GE(voice.Time(), paused - 0.01f);

    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0);
    // The clip is 5 seconds long, so 99 is brought back to its end.
    voice.SetTime(99);
    EXPECT_NEAR(voice.Time(), 5, 0.01f) << "held within the clip";
}

TEST(AudioVoice, ASoundEndsUnlessItLoops)
{
    AudioVoice once, looping;
    once.SetClip(Clip(0.02f));
    looping.SetClip(Clip(0.02f));
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    // Gives up after five seconds, so a sound that never ends fails the check below and doesn't
    // hang the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (once.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(once.IsPlaying());
    // The looping voice has by now gone past the 0.02 seconds of its clip, so it can only be
    // playing if it started again.
    EXPECT_TRUE(looping.IsPlaying());
}

TEST(AudioVoice, SettingsAreHeldInRangeAndFiltersAreHarmless)
{
    AudioVoice voice;
    voice.SetClip(Clip(1));
    voice.SetVolume(2);
    EXPECT_EQ(voice.Volume(), 1);
    voice.SetVolume(-1);
    EXPECT_EQ(voice.Volume(), 0);
    // A pitch of 0 is not accepted as it is; some positive value takes its place.
    voice.SetPitch(0);
    EXPECT_GT(voice.Pitch(), 0);
    voice.SetPitch(1.5f);
    EXPECT_EQ(voice.Pitch(), 1.5f);
    voice.SetGroup(MixerGroup::Music);
    AudioMixer::SetFloat("musicVolume", -80);
    voice.SetLowPass(true, 800);
    EXPECT_TRUE(voice.LowPassEnabled());
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying()) << "a silenced group still plays, just unheard";
    voice.SetLowPass(false, 800);
    // The music group was silenced above and would stay so for later tests.
    AudioMixer::Reset();
}

namespace {

// Feeds the voice as frames would, until it stops or the time is up.
void PumpWhilePlaying(AudioVoice& voice, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (voice.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        voice.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(AudioVoice, AStreamedClipPlaysThroughToItsEndOrLoops)
{
    const auto path = Temp("short-stream.ogg");
    WriteOgg(path, Tone(0.6f, 2, 22050), 2, 22050);
    AudioVoice once, looping;
    // Each voice opens the file for itself, so the two streams don't share a reading position.
    once.SetClip(*AudioClip::StreamOgg(path));
    looping.SetClip(*AudioClip::StreamOgg(path));
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    EXPECT_TRUE(once.IsPlaying());
    PumpWhilePlaying(once, std::chrono::seconds(10));
    EXPECT_FALSE(once.IsPlaying());
    // This voice had no Update while the other one was pumped, so it may have played all it was
    // given. One call must be enough for it to count as playing still.
    looping.Update();
    EXPECT_TRUE(looping.IsPlaying());
    // The time is counted within the current pass, not summed over the loops.
    EXPECT_LT(looping.Time(), 0.6f + 1e-3f);

    looping.SetTime(0.5f);
    EXPECT_GE(looping.Time(), 0.49f);
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_EQ(looping.Time(), 0);
}
