/*
 * Builds the idle and removal clips for a card's ropes, locks and fire, and fills the effect
 * catalogue with builders for the bursts. AddObstacleClips works at once on the pictures a card
 * already has, while MakeObstacleEffects only stores functions that fill a root object when they
 * are called. Each removal clip ends in a FinishAnim event, which the hook component beside the
 * Animation turns into the change to the card. Bursts combine a component that runs the effect
 * with animated pictures or particle children.
 */
#include "table/obstacles/ObstacleTemplates.h"

#include "core/s_Const.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/obstacles/EffectParts.h"
#include "table/obstacles/s_ArmorSuiteExplosion.h"
#include "table/obstacles/s_BlowOutCardAnim.h"
#include "table/obstacles/s_FreezeExplosion.h"
#include "table/obstacles/s_HummerImpulse.h"
#include "table/obstacles/s_UnlockCardAnim.h"
#include "table/obstacles/s_UntiedCardAnim.h"

#include <cmath>
#include <memory>
#include <string>

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::ParticleSettings;
using platform::WrapMode;

namespace {

using EffectParts::Art;
using EffectParts::Burst;
using EffectParts::Glowing;
using EffectParts::Particles;
using EffectParts::Root;
using Clip = std::shared_ptr<AnimationClip>;

// A value held for the whole clip: idle clips drive every property their removal clip moves,
// so going back to idle puts the picture back at rest.
AnimationCurve Hold(float value)
{
    // One key is enough: with no second key the curve has nothing to move towards.
    return AnimationCurve{{0, value}};
}

// Hook is the s_CardAnimEnd class whose FinishAnim changes the card when the removal clip ends. It
// goes on the same object as the Animation, because it looks there for the one to restart. A
// picture the card doesn't have is skipped.
template <class Hook>
void Animate(const s_Card::Object& picture, s_LevelCard& card, const Clip& idle, const Clip& removal)
{
    GameObject* object = picture.get();
    if (!object) return;
    auto* animation = object->AddComponent<platform::Animation>();
    // The idle clip goes in first as the default, the one a plain Play() returns to after a
    // removal.
    animation->AddClip(idle);
    animation->AddClip(removal);
    object->AddComponent<Hook>()->parentCard = &card;
}

// The rope creaks a little; untied, it slackens, slides down and fades.
void RopeClips(s_LevelCard& card, std::size_t k)
{
    const std::string n = std::to_string(k);
    // Neighbouring ropes fall to opposite sides: rope 0 ends turned by 9 degrees, rope 1 by -9.
    const float side = k % 2 == 0 ? 1.0f : -1.0f;
    auto idle = std::make_shared<AnimationClip>("card_tied_idle_" + n, 2.4f, WrapMode::Loop);
    // First and last key are equal, so the loop closes without a jump.
    idle->Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {1.2f, 1.012f}, {2.4f, 1}})
        .Track("", AnimatedProperty::ScaleY, Hold(1))
        .Track("", AnimatedProperty::RotationZ, Hold(0))
        .Track("", AnimatedProperty::PositionY, Hold(0))
        .Track("", AnimatedProperty::Alpha, Hold(1));
    // The event below sits at the clip's length, 0.7. Change both together: an earlier event would
    // change the card while the rope is still fading.
    auto untie = std::make_shared<AnimationClip>("card_untied_" + n, 0.7f);
    // The rope widens as it thins, from 1.1 by 0.94 at 0.15 s to 1.25 by 0.85. Alpha holds until
    // 0.3 s, so the slackening is seen before the fade.
    untie->Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.15f, 1.1f}, {0.7f, 1.25f}})
        .Track("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {0.15f, 0.94f}, {0.7f, 0.85f}})
        .Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.7f, 9 * side}})
        .Track("", AnimatedProperty::PositionY, AnimationCurve{{0, 0}, {0.2f, 0.04f}, {0.7f, -0.45f}})
        .Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.3f, 1}, {0.7f, 0}})
        .Event(0.7f, "FinishAnim");
    Animate<s_UntiedCardAnim>(card.tiedWithRopes[k], card, idle, untie);
}

// Where each lock's shackle turns: its right foot (docs/art-style.md).
constexpr float kShackleFeet[][2] = {{0.06f, 0.06f}, {0.32f, -0.50f}, {-0.22f, -0.52f}};

// The padlock sways on its chain; unlocked, the shackle lifts and turns about its right foot,
// then the whole lock drops and fades.
void LockClips(s_LevelCard& card, std::size_t k)
{
    // k also picks the row in kShackleFeet and isn't checked there, so the table needs one row for
    // each lock picture.
    const std::string n = std::to_string(k);
    auto idle = std::make_shared<AnimationClip>("card_locked_idle_" + n, 3.0f, WrapMode::Loop);
    // The sway peaks at a quarter and at three quarters of the loop and passes 0 where it closes.
    idle->Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.75f, 0.8f}, {2.25f, -0.8f}, {3, 0}})
        .Track("", AnimatedProperty::PositionY, Hold(0))
        .Track("", AnimatedProperty::Alpha, Hold(1))
        .Track("shackle", AnimatedProperty::PositionX, Hold(0))
        .Track("shackle", AnimatedProperty::PositionY, Hold(0))
        .Track("shackle", AnimatedProperty::RotationZ, Hold(0))
        .Track("shackle", AnimatedProperty::Alpha, Hold(1));

    // A turn by a about the foot f is a turn about the pivot plus the shift f - R(a) f.
    const float fx = kShackleFeet[k][0], fy = kShackleFeet[k][1];
    AnimationCurve shackleX, shackleY, shackleTurn;
    const float lift = 0.10f;
    // The shift does not grow evenly with the angle, so it is sampled into seven keys, 0.1 s apart
    // from 0 to 0.6.
    for (int step = 0; step <= 6; ++step) {
        const float t = 0.1f * static_cast<float>(step);
        // The lift comes first, over 0.2 s: at 0.1 the shackle is half way, 0.05 up.
        const float up = std::min(1.0f, t / 0.2f);
        // The turn starts once the lift is done and takes 0.35 s: 10 degrees at 0.3, 20 at 0.4, 30
        // at 0.5, and the clamp keeps it at 35 at 0.6.
        const float angle = t <= 0.2f ? 0 : 35 * std::min(1.0f, (t - 0.2f) / 0.35f);
        const float a = angle * 3.14159265f / 180;
        // For the foot {0.32, -0.50} at 35 degrees the turned foot lies at about {0.549, -0.226}.
        // The shift is then -0.229 across and -0.274 up, or -0.174 with the full lift. At angle 0
        // the shift is zero and only the lift counts.
        shackleX.AddKey({t, fx - (std::cos(a) * fx - std::sin(a) * fy)});
        shackleY.AddKey({t, fy - (std::sin(a) * fx + std::cos(a) * fy) + lift * up});
        shackleTurn.AddKey({t, angle});
    }
    auto unlock = std::make_shared<AnimationClip>("card_locked_unlock_" + n, 1.0f);
    // The body stays at its height until 0.6, the time of the last shackle key, so the shackle is
    // fully open before the lock drops. The shackle has an Alpha track of its own with the same
    // keys as the lock's, so the two fade together.
    unlock->Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.6f, -3}, {1, 6}})
        .Track("", AnimatedProperty::PositionY, AnimationCurve{{0, 0}, {0.6f, 0}, {1, -0.35f}})
        .Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.6f, 1}, {1, 0}})
        .Track("shackle", AnimatedProperty::PositionX, shackleX)
        .Track("shackle", AnimatedProperty::PositionY, shackleY)
        .Track("shackle", AnimatedProperty::RotationZ, shackleTurn)
        .Track("shackle", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.6f, 1}, {1, 0}})
        .Event(1.0f, "FinishAnim");
    Animate<s_UnlockCardAnim>(card.lockedObjs[k], card, idle, unlock);
}

// The flames lick; put out, they sink, darken and go, and steam rises.
void FireClips(s_LevelCard& card)
{
    auto idle = std::make_shared<AnimationClip>("burned_card_idle_0", 0.9f, WrapMode::Loop);
    // Width and height peak at different times, 0.3 and 0.25 s, so the flames flicker instead of
    // pulsing evenly. All tracks are back at 1 at 0.9 for the loop.
    idle->Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.3f, 1.025f}, {0.6f, 0.985f}, {0.9f, 1}})
        .Track("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {0.25f, 1.05f}, {0.55f, 0.97f}, {0.9f, 1}})
        .Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.4f, 0.88f}, {0.9f, 1}})
        .Track("", AnimatedProperty::ColorG, Hold(1))
        .Track("", AnimatedProperty::ColorB, Hold(1));
    auto blowOut = std::make_shared<AnimationClip>("burned_card_blowout_0", 0.9f);
    // Green and blue sink while red is not driven, so the flames redden as they darken. They shoot
    // up to 1.08 first, then collapse to 0.3 of their height.
    blowOut->Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.9f, 0.8f}})
        .Track("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {0.15f, 1.08f}, {0.9f, 0.3f}})
        .Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.25f, 1}, {0.9f, 0}})
        .Track("", AnimatedProperty::ColorG, AnimationCurve{{0, 1}, {0.5f, 0.55f}})
        .Track("", AnimatedProperty::ColorB, AnimationCurve{{0, 1}, {0.5f, 0.6f}})
        .Event(0.9f, "FinishAnim");
    Animate<s_BlowOutCardAnim>(card.burnedObj, card, idle, blowOut);
    if (GameObject* fire = card.burnedObj.get()) {
        // Count 0 with no rate and no looping means these settings give off nothing by themselves.
        // They only shape the steam, and particles come when code asks for them.
        ParticleSettings steam = Burst(0, 0.4f, 1.1f, 1.4f, 0.35f, 0.7f);
        steam.spread = 70;
        steam.radius = 0.55f;
        steam.endSize = 2.2f;
        // Gravity below zero makes the steam rise.
        steam.gravity = -0.3f;
        steam.additive = false;
        steam.startColor = {0.92f, 0.94f, 0.96f, 0.75f};
        steam.endColor = {0.85f, 0.88f, 0.92f, 0};
        Particles(*fire, "steam", steam, {-0.2f, -0.5f, 0});
    }
}

// Unlike EffectParts::Picture, this makes a new child with a clip of its own. A picture made with
// `active` false must be switched on later, as PlateBurst arranges through effectObj.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const std::string& art, const Clip& clip,
                                  bool active = true)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->SetActive(active);
    auto* sprite = object->AddComponent<platform::SpriteRenderer>(Art(art));
    auto* animation = object->AddComponent<platform::Animation>();
    animation->AddClip(clip);
    return sprite;
}

// Grows from `from` to `to` times its size and fades out over `length` seconds.
Clip Swell(const char* name, float length, float from, float to)
{
    auto clip = std::make_shared<AnimationClip>(name, length);
    for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Track("", axis, AnimationCurve{{0, from}, {length, to}});
    // The picture stays nearly solid for the first 30% of the time: with length 0.5 alpha is still
    // 0.9 at 0.15 s, then runs down to 0.
    clip->Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {length * 0.3f, 0.9f}, {length, 0}});
    return clip;
}

// Turns burst settings into solid matter: without additive drawing the pieces cover what is behind
// them instead of brightening it. A negative gravity, used for the dust, lets it drift upwards.
ParticleSettings Falling(ParticleSettings s, float gravity, Color start, Color end)
{
    s.gravity = gravity;
    s.additive = false;
    s.startColor = start;
    s.endColor = end;
    return s;
}

const Color kWoodDust{0.62f, 0.45f, 0.28f, 0.6f};
const Color kStoneDust{0.62f, 0.6f, 0.56f, 0.7f};
const Color kGold{1, 0.86f, 0.45f, 1};
const Color kFrost{0.75f, 0.92f, 1, 1};
const Color kWhite{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};

// Where each shield plate sits on the ring, TArmor order (docs/art-style.md).
constexpr float kPlates[][2] = {{0, 0.46f}, {-0.38f, -0.02f}, {0.38f, -0.02f}, {0, -0.52f}};

void PlankBurst(GameObject& root)
{
    Root(root).AddComponent<s_PlankExplosion>();
    // White at both ends leaves the splinters in the art's own colours, with no fade.
    ParticleSettings splinters = Falling(Burst(16, 1.5f, 3.6f, 1.1f, 0.16f, 0.3f), 7, kWhite, kWhite);
    splinters.radius = 0.5f;
    splinters.sprite = Art("fx/splinter");
    Particles(root, "splinters", splinters);
    // The end colour repeats kWoodDust with alpha 0, so the dust thins out without changing its
    // tint.
    ParticleSettings dust = Falling(Burst(12, 0.2f, 0.8f, 1.2f, 0.4f, 0.8f), -0.2f, kWoodDust,
                                    {0.62f, 0.45f, 0.28f, 0});
    dust.radius = 0.6f;
    dust.endSize = 2;
    Particles(root, "dust", dust);
}

void IceBurst(GameObject& root)
{
    // This component also counts the burst in s_DisplacementCamera from its start until it is
    // destroyed.
    Root(root).AddComponent<s_FreezeExplosion>()->speed = 1;
    Picture(root, "flash", "overlays/ice_front", Swell("ice_flash", 0.5f, 1, 1.25f));
    ParticleSettings shards = Falling(Burst(20, 1.5f, 4, 1, 0.14f, 0.3f), 6, kWhite, kWhite);
    shards.radius = 0.6f;
    shards.sprite = Art("fx/ice_shard");
    Particles(root, "shards", shards);
    Particles(root, "frost", Glowing(Burst(24, 0.3f, 1.5f, 0.8f, 0.1f, 0.25f), kFrost));
}

void PlateBurst(GameObject& root, std::size_t suit)
{
    auto* burst = Root(root).AddComponent<s_ArmorSuiteExplosion>();
    // The blow at speed 2 lasts half a second, so 1.25 gives 0.8 s, the length of plate_off.
    // Change the two together.
    burst->speed = 1.25f;
    // `suit` is used as a row without a check, so kPlates needs one for each suit effect in the
    // catalogue.
    const float x = kPlates[suit][0], y = kPlates[suit][1];
    auto fly = std::make_shared<AnimationClip>("plate_off", 0.8f);
    // Movement is relative and starts at 0; the plate's place only sets direction and height.
    // Plate 1 at {-0.38, -0.02} drifts to x -0.342, rises to 0.19 at 0.25 s, falls to -0.808 and
    // turns by 40 degrees.
    fly->Track("", AnimatedProperty::PositionX, AnimationCurve{{0, 0}, {0.8f, x * 0.9f}})
        .Track("", AnimatedProperty::PositionY,
               AnimationCurve{{0, 0}, {0.25f, y * 0.5f + 0.2f}, {0.8f, y * 0.4f - 0.8f}})
        .Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.8f, x >= 0 ? -40.0f : 40.0f}})
        .Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {0.5f, 1}, {0.8f, 0}});
    // The plate is made hidden, and effectObj is how OnBurst finds it to show it.
    burst->effectObj =
        &Picture(root, "plate", "overlays/armor_plate_" + std::to_string(suit), fly, false)->gameObject();
    // The sparks start at the plate's own place on the ring, not at the middle of the card.
    Particles(root, "sparks", Glowing(Burst(14, 1, 2.8f, 0.5f, 0.12f, 0.24f), kGold), {x, y, 0})->settings().sprite =
        Art("fx/spark");
}

void ArmorBurst(GameObject& root)
{
    Root(root).AddComponent<s_PlankExplosion>()->speed = 1;
    Picture(root, "ring", "overlays/armor", Swell("armor_off", 0.6f, 1, 1.3f));
    // Starting from white, the sparks end at {1, 0.7, 0.4} with alpha 0.
    ParticleSettings sparks = Glowing(Burst(30, 1.5f, 4, 0.6f, 0.12f, 0.26f), kWhite);
    sparks.radius = 0.7f;
    sparks.sprite = Art("fx/spark");
    Particles(root, "sparks", sparks);
}

void ImpulseObject(GameObject& root)
{
    Root(root).AddComponent<s_HummerImpulse>();
    auto spin = std::make_shared<AnimationClip>("impulse_spin", 0.6f, WrapMode::Loop);
    // The slope is -360 / 0.6 = -600 degrees a second. Giving it as the tangents of both keys
    // keeps the spin even and hides the seam of the loop; eased keys would make the hammer pause
    // on every turn.
    spin->Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0, -600, -600}, {0.6f, -360, -600, -600}});
    for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        spin->Track("", axis, AnimationCurve{{0, 1}, {0.3f, 1.15f}, {0.6f, 1}});
    Picture(root, "hammer", "fx/hammer_spark", spin);
    // The burst is empty because the trail is a steady stream: the lines below turn on looping,
    // the start on awake and the rate. At 70 a second and at most 0.4 s of life, no more than
    // about 28 are alive at once.
    ParticleSettings trail = Glowing(Burst(0, 0.05f, 0.4f, 0.4f, 0.15f, 0.35f), kGold);
    trail.looping = true;
    trail.playOnAwake = true;
    trail.rate = 70;
    trail.endSize = 0.3f;
    Particles(root, "trail", trail);
}

void BlowBurst(GameObject& root)
{
    // The blow lasts half a second.
    Root(root).AddComponent<s_FreezeExplosion>()->speed = 2;
    // At 0.45 s the ring is gone just before the blow ends.
    Picture(root, "ring", "fx/ring", Swell("blow_ring", 0.45f, 0.3f, 1.5f));
    Particles(root, "sparks", Glowing(Burst(16, 1.5f, 3.5f, 0.4f, 0.12f, 0.22f), kGold))->settings().sprite = Art(
        "fx/spark");
}

// Strength `left` reached: stones chip off; at 0 the wall bursts apart.
void WallBurst(GameObject& root, int left)
{
    Root(root).AddComponent<s_PlankExplosion>();
    const bool broken = left == 0;
    for (int k = 0; k < 3; ++k) {
        // Three rounds give 24 stones when the wall breaks and 6 when it is only chipped.
        ParticleSettings stones = Falling(Burst(broken ? 8 : 2, 1.2f, broken ? 4.0f : 2.5f, 1.3f, 0.2f, 0.38f), 8,
                                          kWhite, kWhite);
        stones.radius = broken ? 0.8f : 0.5f;
        // Even strengths use stones 0, 2 and 4, odd ones 1, 3 and 5, so two blows in a row chip
        // off different pictures.
        stones.sprite = Art("overlays/stone_" + std::to_string(2 * k + (left % 2)));
        Particles(root, "stones", stones);
    }
    ParticleSettings dust = Falling(Burst(broken ? 26 : 8, 0.2f, 1, 1.6f, 0.5f, 1), -0.2f, kStoneDust,
                                    {0.62f, 0.6f, 0.56f, 0});
    dust.radius = 0.8f;
    dust.endSize = 2.4f;
    Particles(root, "dust", dust);
}

} // namespace

void AddObstacleClips(s_LevelCard& card)
{
    // Empty picture slots need no check here, as Animate passes over them.
    for (std::size_t k = 0; k < card.tiedWithRopes.size(); ++k) RopeClips(card, k);
    for (std::size_t k = 0; k < card.lockedObjs.size(); ++k) LockClips(card, k);
    FireClips(card);
}

void MakeObstacleEffects(TEffectsTemplates& effects)
{
    effects.pPlankExplosion = {"plankExplosion", PlankBurst};
    effects.pFreezedExplosion = {"freezedExplosion", IceBurst};
    effects.pArmorExplosion = {"armorExplosion", ArmorBurst};
    // The builder runs long after this loop, so it captures `suit` by value; a reference would
    // dangle.
    for (std::size_t suit = 0; suit < effects.pArmorSuitesExplosion.size(); ++suit)
        effects.pArmorSuitesExplosion[suit] = {"armorSuiteExplosion",
                                               [suit](GameObject& root) { PlateBurst(root, suit); }};
    effects.pHummerImpulse = {"hummerImpulse", ImpulseObject};
    effects.pHummerImpulse_exp = {"hummerImpulse_exp", BlowBurst};
    // The other entries are assigned, but this list is appended to, so a second call would double
    // it without the clear.
    effects.pWallDestroy.clear();
    // An effect's position in the list is the strength left after the blow: entry 0 is the wall
    // bursting apart.
    for (int left = 0; left < s_Const::maxWall; ++left)
        effects.pWallDestroy.push_back({"wallDestroy", [left](GameObject& root) { WallBurst(root, left); }});
}
