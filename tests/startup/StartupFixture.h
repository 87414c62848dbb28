#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The real frame loop at 60 frames a second for the start-up screens, remembering every screen
// it has shown in order.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        platform::Screen::Reset();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            host.RunFrame();
            ++frame;
            const std::string& scene = runtime.activeSceneName();
            if (shown.empty() || shown.back() != scene) shown.push_back(scene);
        }
    }
    // Frames until the screen of that name is active; false if it is not within `limit`.
    bool RunUntil(const std::string& scene, int limit = 60 * 20)
    {
        for (int i = 0; i < limit; ++i) {
            if (runtime.activeSceneName() == scene) return true;
            Frames(1);
        }
        return runtime.activeSceneName() == scene;
    }

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    std::int64_t frame = 0;
    std::vector<std::string> shown;
};
