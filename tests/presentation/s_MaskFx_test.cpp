/*
 * Checks the chain from a mask picture to particles: s_ArrayFromImage lists the pixels that belong
 * to the shape, and s_BurnFx and s_TimedMaskFx move an emitter to points from that list and emit
 * there. MaskFxTest::Make wires mask, reader, emitter and effect together and sets the fields
 * before the first frame. The particle system emits nothing by itself, so its particle count tells
 * how often the component asked it to.
 */
#include "presentation/s_ArrayFromImage.h"
#include "presentation/s_BurnFx.h"
#include "presentation/s_TimedMaskFx.h"

#include "PresentationFixture.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

#include <set>
#include <utility>
#include <vector>

using platform::Color;
using platform::Image;
using platform::Vector3;

namespace {

// 4 x 2 pixels, rows from the top: only the top-right and the bottom-left pixels are shape.
Image TwoPointMask()
{
    Image image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.SetPixel(x, y, Color::black());
    image.SetPixel(3, 0, Color::white());
    image.SetPixel(0, 1, {0.5f, 0, 0, 1});
    return image;
}

TEST(ArrayFromImage, ReadsEveryShapePixelRowByRowFromTheBottom)
{
    // A plain TEST has no fixture, so it holds a runtime of its own while the object is in use.
    platform::Runtime runtime;
    auto* reader = platform::GameObject::Create("mask")->AddComponent<s_ArrayFromImage>();
    Image image(3, 2);
    image.SetPixel(0, 0, Color::black());        // top row
    image.SetPixel(1, 0, {0, 0, 1.0f / 255, 1}); // not exactly black
    image.SetPixel(2, 0, {1, 1, 1, 0});          // white but wholly transparent
    image.SetPixel(0, 1, {1, 1, 1, 0.5f});       // bottom row
    image.SetPixel(2, 1, {0.2f, 0.3f, 0.4f, 1});
    reader->texture = image;
    reader->Initialize();
    EXPECT_EQ(reader->width, 3);
    EXPECT_EQ(reader->height, 2);
    // Count() gives 2 here although the list holds three points, so it cannot be used as the size
    // of the list.
    EXPECT_EQ(reader->Count(), 2);
    // Rows are flipped: map[0] is the bottom row, image row 1, with shape at x 0 and 2. Its middle
    // pixel was never set and is not shape. Any visible pixel that is not exactly black counts,
    // however dark or half transparent.
    EXPECT_EQ(reader->map, (std::vector<std::vector<int>>{{0, 2}, {1}}));
    EXPECT_EQ(reader->list, (std::vector<TPoint>{{0, 0}, {2, 0}, {1, 1}}));

    reader->Initialize(); // again from scratch
    EXPECT_EQ(reader->list.size(), 3u);
}

// An emitter with its reader and one particle effect that emits only when told.
class MaskFxTest : public PresentationTest {
protected:
    template <class Fx>
    Fx* Make(Image mask)
    {
        auto* object = PresentationTest::Make("burn");
        auto* emitter = PresentationTest::Make("emitter", object);
        effect = emitter->AddComponent<platform::ParticleSystem>();
        effect->settings().playOnAwake = false;
        effect->settings().rate = 0;
        // Particles that live for 60 seconds outlast every test here, so the count is the total
        // emitted so far.
        effect->settings().lifetimeMin = effect->settings().lifetimeMax = 60;
        auto* fx = object->AddComponent<Fx>();
        fx->sArrayFromImg = object->AddComponent<s_ArrayFromImage>();
        fx->maskImage = platform::Sprite::FromImage("mask", std::move(mask), 100);
        fx->tr = &emitter->transform();
        fx->maskOffSet = {1, 1, 0};
        fx->manualEmit = true;
        return fx;
    }
    Vector3 EmitterAt() const { return effect->transform().localPosition(); }

    // Belongs to the latest Make; a test that builds two effects must save the first pointer.
    platform::ParticleSystem* effect = nullptr;
};

// (0, 0) and (3, 1) of the mask, at a hundredth of a unit a pixel, doubled and centred.
bool OnTheMask(Vector3 at)
{
    // Each coordinate is (pixel - half the mask size) * 0.01 * 2 + the offset 1: x 0 of 4 gives 1
    // - 0.04 = 0.96 and x 3 gives 1.02; y 0 of 2 gives 0.98 and y 1 gives 1.
    return (std::abs(at.x - 0.96f) < 1e-5f && std::abs(at.y - 0.98f) < 1e-5f) ||
           (std::abs(at.x - 1.02f) < 1e-5f && std::abs(at.y - 1.0f) < 1e-5f);
}

TEST_F(MaskFxTest, BurningEmitsEveryFrameOverEveryPointOfTheShape)
{
    auto* fx = Make<s_BurnFx>(TwoPointMask());
    fx->multiplier = 2;
    std::set<std::pair<float, float>> places;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_TRUE(OnTheMask(EmitterAt())) << EmitterAt().x << ", " << EmitterAt().y;
        places.insert({EmitterAt().x, EmitterAt().y});
    }
    EXPECT_EQ(places.size(), 2u) << "the last point of the shape is drawn too";
    // The multiplier sets the particles per emission, 2 * 60 frames = 120. It does not scale the
    // places: the next test leaves it alone and expects the same ones.
    EXPECT_EQ(effect->particleCount(), 120);
    EXPECT_TRUE(Awake());
}

TEST_F(MaskFxTest, TheDelayAndManualEmitGovernTheParticles)
{
    struct Case {
        float delay;
        bool manual;
        int particles; // after one second
    };
    // Without a delay there is one emission a frame. A delay of 0.1 takes 6 or 7 frames in
    // practice, so about 9 fit into a second.
    const std::vector<Case> cases{{0, true, 60}, {0.25f, true, 4}, {0.1f, true, 9}, {0, false, 0}};
    for (const auto& c : cases) {
        auto* fx = Make<s_BurnFx>(TwoPointMask());
        fx->emissionDelay = c.delay;
        fx->manualEmit = c.manual;
        Frames(60);
        EXPECT_NEAR(effect->particleCount(), c.particles, 1) << c.delay;
        EXPECT_TRUE(OnTheMask(EmitterAt())) << "the emitter moves either way";
        platform::Destroy(&fx->gameObject());
    }
}

TEST_F(MaskFxTest, AMaskWithNoShapeEmitsNothing)
{
    Image black(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) black.SetPixel(x, y, Color::black());
    // Three ways to have no shape: all black, pixels never set, and an image of no size.
    for (Image mask : {black, Image(3, 3), Image()}) {
        auto* burn = Make<s_BurnFx>(mask);
        auto* burnEffect = effect;
        auto* timed = Make<s_TimedMaskFx>(mask);
        Frames(90);
        burn->EmitFxs();
        timed->EmitFxs();
        EXPECT_EQ(burnEffect->particleCount(), 0);
        EXPECT_EQ(effect->particleCount(), 0);
        // The emitter has not even been moved by the mask offset of (1, 1, 0).
        EXPECT_EQ(EmitterAt(), Vector3{});
        platform::Destroy(&burn->gameObject());
        platform::Destroy(&timed->gameObject());
    }
    Frames(1);
    EXPECT_FALSE(Awake()) << "an empty burn needs no frames";
}

TEST_F(MaskFxTest, ASplashWaitsEmitsForItsDurationThenStopsItsEffects)
{
    auto* fx = Make<s_TimedMaskFx>(TwoPointMask());
    fx->emissionDelay = 0.25f;
    fx->splashDuration = 1;
    // Started by hand, as playOnAwake is off; otherwise isPlaying() being false at the end would
    // prove nothing.
    effect->Play();
    // The wait of 0.25 seconds is 15 frames, and the second of emission ends around frame 75. The
    // checks fall at frames 14, 74 and 79, on either side of those limits.
    Frames(14);
    EXPECT_EQ(effect->particleCount(), 0) << "still waiting";
    Frames(60);
    EXPECT_NEAR(effect->particleCount(), 4, 1) << "a quarter second apart for a second";
    EXPECT_TRUE(effect->isPlaying());
    Frames(5);
    EXPECT_FALSE(effect->isPlaying());
    const int emitted = effect->particleCount();
    Frames(60);
    EXPECT_EQ(effect->particleCount(), emitted) << "its particles live on, no new ones";
}

TEST_F(MaskFxTest, StoppingASplashEndsItAtOnce)
{
    auto* fx = Make<s_TimedMaskFx>(TwoPointMask());
    effect->Play();
    Frames(10);
    fx->Stop();
    EXPECT_FALSE(effect->isPlaying());
    const int emitted = effect->particleCount();
    EXPECT_GT(emitted, 0);
    Frames(30);
    EXPECT_EQ(effect->particleCount(), emitted);
}

} // namespace
