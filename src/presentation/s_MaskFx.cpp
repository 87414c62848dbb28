/*
 * Draws random points from a list read out of the mask picture and moves one transform to each in
 * turn, which spreads the particles over the shape. Start has to run first, because it sets the
 * count, scale and offset that an emission uses; until then the count is 0 and nothing is emitted.
 */
#include "presentation/s_MaskFx.h"

#include "platform/diag/Assert.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void s_MaskFx::Start()
{
    if (!tr) tr = &transform();
    fxs.clear();
    for (auto* fx : tr->gameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) fxs.emplace_back(fx);
    auto* reader = sArrayFromImg.get();
    VM_ASSERT(reader && maskImage, "a mask effect needs its mask picture and its reader");
    if (!reader || !maskImage) return;
    reader->texture = maskImage->Pixels();
    reader->Initialize();
    count = static_cast<int>(reader->list.size());
    k = 1 / maskImage->PixelsPerUnit();
    const platform::Vector2 tImgSize = maskImage->PixelSize();
    // Puts the picture's middle at 0: 200 pixels at 100 per unit and zoom 2 span 4 units, so x
    // starts at -2.
    offset = -(tImgSize * k) * zoom / 2;
}

void s_MaskFx::EmitFxs()
{
    // An empty shape has nowhere to put a particle.
    auto* reader = sArrayFromImg.get();
    auto* mover = tr.get();
    if (count == 0 || !reader || !mover) return;
    for (int m = 0; m < multiplier; ++m) {
        const TPoint p = reader->list[static_cast<std::size_t>(platform::Random::Range(0, count))];
        const platform::Vector3 at{k * static_cast<float>(p.X) * zoom + offset.x,
                                   k * static_cast<float>(p.Y) * zoom + offset.y, 0};
        mover->SetLocalPosition(at + maskOffSet);
        // Without manualEmit the emitter only moves, and it rests at the last point drawn.
        if (!manualEmit) continue;
        for (const auto& ref : fxs)
            if (auto* fx = ref.get()) fx->Emit(1);
    }
}

void s_MaskFx::EmitOnTimer()
{
    emissionTimer += platform::Time::deltaTime();
    if (emissionTimer < emissionDelay) return;
    emissionTimer = 0;
    EmitFxs();
}
