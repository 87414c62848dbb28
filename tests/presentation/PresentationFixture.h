#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <string>

// A live runtime driven by the headless host at 60 frames a second, with seeded randomness.
class PresentationTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};

    void SetUp() override
    {
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(7031);
    }
    void TearDown() override { platform::Random::ClearReproducible(); }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) host.RunFrame();
    }
    // The loop would run another frame at once rather than sleep.
    bool Awake() const { return runtime.NextFrameDemand().now; }
    static platform::GameObject* Make(const std::string& name, platform::GameObject* parent = nullptr)
    {
        return platform::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }
};
