/*
 * Small builders for effect objects: particle settings, child objects and sprites. Burst and
 * Glowing hand settings back by value, so a caller can adjust them before Particles puts them on a
 * new child. Particles returns the system, whose settings can still be changed afterwards.
 */
#include "table/obstacles/EffectParts.h"

#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

using platform::GameObject;
using platform::ParticleSettings;

namespace EffectParts {

platform::SpritePtr Art(const std::string& name)
{
    return platform::SpriteLibrary::Get(name);
}

ParticleSettings Burst(int count, float speedMin, float speedMax, float life, float sizeMin, float sizeMax)
{
    ParticleSettings s;
    s.looping = false;
    s.playOnAwake = false;
    s.rate = 0;
    s.burst = count;
    s.speedMin = speedMin;
    s.speedMax = speedMax;
    // Particles live between 60% and 100% of `life`, so they don't all vanish together: 1.4 gives
    // 0.84 to 1.4.
    s.lifetimeMin = life * 0.6f;
    s.lifetimeMax = life;
    s.sizeMin = sizeMin;
    s.sizeMax = sizeMax;
    return s;
}

ParticleSettings Glowing(ParticleSettings s, platform::Color start)
{
    s.startColor = start;
    // Red stays while green and blue drop: {1, 0.86, 0.45} ends near {1, 0.6, 0.18} with alpha 0.
    s.endColor = {start.r, start.g * 0.7f, start.b * 0.4f, 0};
    return s;
}

platform::ParticleSystem* Particles(GameObject& parent, const char* name, const ParticleSettings& settings,
                                    platform::Vector3 at)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    particles->settings() = settings;
    return particles;
}

GameObject& Root(GameObject& root)
{
    root.AddComponent<platform::SortingGroup>();
    return root;
}

GameObject& Child(GameObject& parent, const char* name, platform::Vector3 at)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    return *object;
}

platform::SpriteRenderer* Picture(GameObject& object, const std::string& art, int order)
{
    auto* sprite = object.AddComponent<platform::SpriteRenderer>(Art(art));
    sprite->SetSortingOrder(order);
    return sprite;
}

} // namespace EffectParts
