/*
 * Builds the six bonus effects in code and enters them in the effect catalogue, each as a name
 * with its builder. A builder adds the component that runs the effect, hangs pictures and
 * particles on the root and, where the component moves, fades or stops a part, hands it a
 * reference. The builders only assemble: the flights and strikes start when a caller invokes the
 * component after spawning.
 */
#include "table/bonuses/BonusTemplates.h"

#include "platform/anim/Animation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/bonuses/s_Asteroid.h"
#include "table/bonuses/s_AsteroidExplosion.h"
#include "table/bonuses/s_CardChanger.h"
#include "table/bonuses/s_ChainLightning.h"
#include "table/bonuses/s_LightningExplosion.h"
#include "table/cards/s_Templates.h"
#include "table/obstacles/EffectParts.h"
#include "table/obstacles/s_PlankExplosion.h"

#include <memory>

using EffectParts::Art;
using EffectParts::Burst;
using EffectParts::Glowing;
using EffectParts::Particles;
using EffectParts::Root;
using platform::AnimatedProperty;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::ParticleSettings;

namespace {

const Color kSpadeBlue{0.62f, 0.8f, 1, 1};
const Color kBoltWhite{0.85f, 0.95f, 1, 1};
const Color kEmber{1, 0.7f, 0.4f, 1};

// The picture sits on a child of its own, so it can be scaled, tinted or switched off without
// touching the root that the flight moves.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const char* art, float scale)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalScale({scale, scale, 1});
    return object->AddComponent<platform::SpriteRenderer>(Art(art));
}

// A trail left behind a flying effect while it plays.
ParticleSettings Trail(Color colour, float rate)
{
    // Sparks come from the rate for as long as the trail loops, so it does not run out by itself.
    // The asteroid and the card changer stop it on arrival.
    ParticleSettings trail = Glowing(Burst(0, 0.05f, 0.4f, 0.5f, 0.15f, 0.35f), colour);
    trail.looping = true;
    trail.playOnAwake = true;
    trail.rate = rate;
    trail.endSize = 0.3f;
    trail.sprite = Art("fx/spark");
    return trail;
}

// The distortion ring: faint, so it reads as a ripple where no distortion pass draws it.
platform::SpriteRenderer* Ripple(GameObject& root, float scale)
{
    platform::SpriteRenderer* ring = Picture(root, "disp", "fx/ring", scale);
    ring->SetAlpha(0.35f);
    return ring;
}

void CardChanger(GameObject& root)
{
    auto* changer = Root(root).AddComponent<s_CardChanger>();
    Picture(root, "spark", "fx/spark", 2.2f)->SetColor(kSpadeBlue);
    // IMove stops this trail on landing and then waits for its last particle before it removes the
    // effect.
    changer->fx = Particles(root, "trail", Trail(kSpadeBlue, 60));
    changer->dispRend = Ripple(root, 0.5f);
}

void CardChangerBurst(GameObject& root)
{
    Root(root).AddComponent<s_PlankExplosion>()->speed = 1;
    ParticleSettings sparks = Glowing(Burst(36, 1.5f, 4, 0.7f, 0.12f, 0.28f), kSpadeBlue);
    sparks.radius = 0.7f;
    sparks.sprite = Art("fx/spark");
    Particles(root, "sparks", sparks);
}

void ChainLightning(GameObject& root)
{
    auto* lightning = Root(root).AddComponent<s_ChainLightning>();
    // The name is a key: the fade-out clip below finds the picture by "bolt".
    GameObject* bolt = GameObject::Create("bolt", &root.transform());
    bolt->AddComponent<platform::SpriteRenderer>(Art("fx/bolt"));
    // Hidden until StartLightning has stretched, turned and placed it between the two points.
    bolt->SetActive(false);
    lightning->boltTr = &bolt->transform();
    // Spark and trail hang on one head object, so IBolt moves both by setting a single position.
    GameObject* head = GameObject::Create("head", &root.transform());
    Picture(*head, "spark", "fx/spark", 1.6f)->SetColor(kBoltWhite);
    Particles(*head, "trail", Trail(kBoltWhite, 80));
    lightning->fxTr = &head->transform();

    auto fade = std::make_shared<platform::AnimationClip>("chainLightning_fadeout", 0.3f);
    // Alpha falls from 1 to 0 in 0.3 seconds and the event comes at that same moment, when nothing
    // is left to see. The event's name must match the operation defined in
    // s_ChainLightning::Awake, or the bolt is not removed.
    fade->Track("bolt", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.3f, 0}}).Event(0.3f, "KillEvent");
    auto* animation = root.AddComponent<platform::Animation>();
    // The clip ends in the bolt's destruction, so it must not start on its own. IBolt plays it
    // once the head has arrived.
    animation->SetPlayAutomatically(false);
    animation->AddClip(fade);
    lightning->anim = animation;
}

void LightningBurst(GameObject& root)
{
    Root(root).AddComponent<s_LightningExplosion>()->speed = 0.35f;
    ParticleSettings sparks = Glowing(Burst(30, 2, 5, 0.5f, 0.1f, 0.24f), kBoltWhite);
    sparks.sprite = Art("fx/spark");
    Particles(root, "sparks", sparks);
}

void Asteroid(GameObject& root)
{
    auto* asteroid = Root(root).AddComponent<s_Asteroid>();
    // The rock is handed over as an object, so the flight can switch it off at impact while the
    // root lives on for the trail and the closing wait.
    asteroid->body = &Picture(root, "rock", "tools/held_asteroid", 1)->gameObject();
    asteroid->fx = Particles(root, "trail", Trail(kEmber, 90));
}

void AsteroidBurst(GameObject& root)
{
    auto* burst = Root(root).AddComponent<s_AsteroidExplosion>();
    // IBurst takes the ring's scale and alpha set here as its starting values.
    burst->dispRend = Ripple(root, 0.8f);
    ParticleSettings embers = Glowing(Burst(40, 1.5f, 5, 0.9f, 0.14f, 0.32f), kEmber);
    embers.radius = 0.4f;
    embers.gravity = 3;
    embers.sprite = Art("fx/spark");
    Particles(root, "embers", embers);
}

} // namespace

void MakeBonusEffects(TEffectsTemplates& effects)
{
    effects.pCardChanger = {"cardChanger", CardChanger};
    effects.pCardChangerExplosion = {"cardChangerExplosion", CardChangerBurst};
    // This entry is also used by the bolts themselves: each one that chains on instantiates its
    // successor from it.
    effects.pChainLightning = {"chainLightning", ChainLightning};
    effects.pLightningExplosion = {"lightningExplosion", LightningBurst};
    effects.pAsteroid = {"asteroid", Asteroid};
    effects.pAsteroidExplosion = {"asteroidExplosion", AsteroidBurst};
}
