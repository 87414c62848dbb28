#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

#include <string>

namespace platform {
class GameObject;
class SpriteRenderer;
} // namespace platform

// The pieces the table's effect templates are built from: one-shot bursts, their particle
// children, and the root that makes an effect sort as one.
namespace EffectParts {

platform::SpritePtr Art(const std::string& name);
// count particles at once, none after: a burst that plays when asked.
platform::ParticleSettings Burst(int count, float speedMin, float speedMax, float life, float sizeMin, float sizeMax);
// Additive particles in one colour that cool towards orange as they fade.
platform::ParticleSettings Glowing(platform::ParticleSettings s, platform::Color start);
platform::ParticleSystem* Particles(platform::GameObject& parent, const char* name,
                                    const platform::ParticleSettings& settings, platform::Vector3 at = {});
// An effect object sorting as one at the order it is spawned with.
platform::GameObject& Root(platform::GameObject& root);
// A child object at a local place.
platform::GameObject& Child(platform::GameObject& parent, const char* name, platform::Vector3 at = {});
// The art's picture on the object, drawn at this order.
platform::SpriteRenderer* Picture(platform::GameObject& object, const std::string& art, int order = 0);

} // namespace EffectParts
