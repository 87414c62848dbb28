/*
 * Checks how a sound source follows its game object and its neighbours: it plays while the object
 * is active, and a low-pass filter on the same object acts on its voice. The fixture supplies a
 * runtime and a generated tone.
 */
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include "platform/audio/OggWriter.h"

#include <gtest/gtest.h>

using namespace platform;

class AudioSourceTest : public ::testing::Test {
protected:
    Runtime runtime;
    AudioClipPtr clip = *AudioClip::FromSamples("tone", Tone(3, 1, 22050), 1, 22050);
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenItsObjectIsHidden)
{
    GameObject* object = GameObject::Create("music");
    // Hidden before the source is added, so the clip and the settings are in place when activation
    // starts the playback.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetPlayOnAwake(true);
    source->SetLoop(true);
    source->SetGroup(MixerGroup::Music);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->clipLength(), 3, 0.01f);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALowPassFilterActsWhileEnabled)
{
    GameObject* object = GameObject::Create("ambience");
    auto* filter = object->AddComponent<AudioLowPassFilter>();
    auto* source = object->AddComponent<AudioSource>();
    EXPECT_TRUE(source->voice().LowPassEnabled()) << "a filter added first is picked up";
    filter->SetEnabled(false);
    EXPECT_FALSE(source->voice().LowPassEnabled());
    // Set while the filter is off: the frequency is still held to its limit of 22000.
    filter->SetCutoffFrequency(1e6f);
    EXPECT_EQ(filter->cutoffFrequency(), 22000);
    filter->SetEnabled(true);
    EXPECT_TRUE(source->voice().LowPassEnabled());
}
