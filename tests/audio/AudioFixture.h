/*
 * Gives audio tests a runtime on a headless backend, silent clips built from samples, and time
 * that passes in whole frames.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A scene world driven at 60 frames a second, with quiet clips of any length made in memory.
class AudioTest : public ::testing::Test {
protected:
    // Declared before host, which is built from both and so must be constructed after them and
    // destroyed first.
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};

    void SetUp() override { platform::Statics::ResetAll(); }

    static platform::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        constexpr int kRate = 8000;
        std::vector<std::int16_t> samples(static_cast<size_t>(seconds * kRate), 0);
        return *platform::AudioClip::FromSamples(name, std::move(samples), 1, kRate);
    }
    void RunSeconds(float seconds)
    {
        // The frame count is cut to a whole number: 0.75 seconds runs 45 frames, less than a
        // sixtieth runs none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) host.RunFrame();
    }
};
