/*
 * Checks the components that move a renderer's texture offset over time: steadily for
 * s_ScrolledTexture, in random jumps for s_Grain and s_StudioGrain. The tests run frames and read
 * the offset back from the renderer.
 */
#include "presentation/s_Grain.h"

#include "PresentationFixture.h"
#include "presentation/s_ScrolledTexture.h"
#include "presentation/s_StudioGrain.h"

#include <vector>

namespace {

TEST_F(PresentationTest, AScrolledTextureMovesItsOffsetAtItsSpeeds)
{
    auto* object = Make("clouds");
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    auto* scroll = object->AddComponent<s_ScrolledTexture>();
    scroll->Speed = 0.5f;
    scroll->SpeedX = 2;
    scroll->SpeedY = -1;
    scroll->offSetX = 0.1f;
    scroll->offSetY = 0.3f;
    // Half a second at Speed 0.5 brings the counter to 0.25, so x is 0.1 + 0.25 * 2 = 0.6 and y is
    // 0.3 - 0.25 = 0.05.
    Frames(30);
    EXPECT_NEAR(scroll->timeCounter, 0.25f, 1e-5f);
    EXPECT_NEAR(renderer->textureOffset().x, 0.6f, 1e-5f);
    EXPECT_NEAR(renderer->textureOffset().y, 0.05f, 1e-5f);
    EXPECT_TRUE(Awake());
}

// Both grains jump every `delay` seconds to offsets within min..max, and hold in between.
TEST_F(PresentationTest, GrainJumpsToRandomOffsetsEveryDelay)
{
    auto* plain = Make("grain");
    auto* studio = Make("studio grain");
    auto* elsewhere = Make("picture")->AddComponent<platform::SpriteRenderer>();
    const std::vector<platform::SpriteRenderer*> pictures{plain->AddComponent<platform::SpriteRenderer>(), elsewhere};
    std::vector<s_Grain*> grains{plain->AddComponent<s_Grain>(), studio->AddComponent<s_StudioGrain>()};
    // The studio grain has no renderer on its own object and works on the one given here.
    grains[1]->material = elsewhere;
    for (auto* grain : grains) {
        grain->delay = 0.1f;
        grain->min = 0.25f;
        grain->max = 0.5f;
    }
    for (auto* picture : pictures) {
        std::vector<int> jumps;
        platform::Vector2 last = picture->textureOffset();
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            const platform::Vector2 now = picture->textureOffset();
            if (now != last) jumps.push_back(frame);
            last = now;
            // A zero offset is allowed for the frames before the first jump.
            EXPECT_TRUE(now == platform::Vector2{} ||
                        (now.x >= 0.25f && now.x <= 0.5f && now.y >= 0.25f && now.y <= 0.5f));
        }
        ASSERT_GE(jumps.size(), 8u);
        for (std::size_t i = 1; i < jumps.size(); ++i) {
            // A delay of 0.1 seconds is 6 frames, or 7 when the summed time falls just short; at
            // 7, 60 frames still hold 8 jumps.
            EXPECT_GE(jumps[i] - jumps[i - 1], 6);
            EXPECT_LE(jumps[i] - jumps[i - 1], 7);
        }
    }
}

} // namespace
