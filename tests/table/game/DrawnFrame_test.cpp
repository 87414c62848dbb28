/*
 * Deals level 9 through a headless host, then renders the resting scene to an offscreen canvas and
 * counts heap allocations around twenty frames. The measurement runs twice, first with the scene
 * untouched and then with the camera's background changing each frame. The deal has to finish
 * first, because moving cards would make the frames differ.
 */
#include "CountingAllocator.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Paths.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/game/GameScreens.h"

#include <gtest/gtest.h>

// A dealt level of the campaign drawn again and again: once its art is rasterised, a frame
// allocates nothing, whether it is kept from the last frame or drawn in full.
TEST(DrawnFrame, ASteadyFrameOfADealtTableAllocatesNothing)
{
    platform::Statics::ResetAll();
    platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
    platform::SpriteLibrary::Clear();
    platform::Random::SetReproducible(7);
    s_Player::New("player", "");
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    RegisterGameScreens(runtime);
    ASSERT_TRUE(PlayLevel(runtime, 9));
    // Two frames run whatever the flag says, so a flag not yet raised cannot end the wait early.
    // The cap of 1000 turns an endless deal into a failed assertion.
    for (int frames = 0; (frames < 2 || s_Common::inputIsBlocked) && frames < 1000; ++frames) host.RunFrame();
    ASSERT_FALSE(s_Common::inputIsBlocked) << "the deal has ended";

    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    for (bool redrawn : {false, true}) {
        for (int warm = 0; warm < 3; ++warm) renderer.Render(runtime.activeScene(), *canvas);
        const long before = counting::Allocations();
        for (int frame = 0; frame < 20; ++frame) {
            // Even frames use 0.2 and odd ones 0.1, so no frame has the background of the one
            // before.
            if (redrawn) camera->SetBackgroundColor({frame % 2 ? 0.1f : 0.2f, 0, 0, 1});
            renderer.Render(runtime.activeScene(), *canvas);
        }
        EXPECT_EQ(counting::Allocations() - before, 0) << (redrawn ? "drawn in full" : "kept from the last frame");
        // Zero allocations would prove nothing if the renderer had drawn an empty scene.
        EXPECT_GT(renderer.drawn().size(), 100u);
    }
    platform::Random::ClearReproducible();
    platform::Paths::SetGameDataFolder({});
}
