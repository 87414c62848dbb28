/*
 * Builds the roots' objects in code as templates, pairs of a name and a function that furnishes a
 * GameObject. The roots object gets s_Roots, a hit area and an empty parent; the root pieces and
 * their splinter bursts are made from one index k, which picks the length and the pictures. The
 * same index is stored in the piece as template_, and a dying s_Roots_root uses it to find its
 * burst, so both lists must keep the order of kRootLength.
 */
#include "table/roots/RootsTemplates.h"

#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/obstacles/EffectParts.h"
#include "table/roots/s_Roots.h"
#include "table/roots/s_Roots_root.h"
#include "table/roots/s_Splinter.h"
#include "table/roots/s_SplintersExplosion.h"

#include <array>
#include <string>

using EffectParts::Child;
using EffectParts::Picture;
using platform::GameObject;

namespace {

// A piece grows out of its base: the piece's origin is the base, the root reaches along +x for
// its picture's length (in world units at scale 1).
constexpr std::array<float, s_Const::rootPictures> kRootLength{4.6f, 3.6f, 2.8f};
constexpr int kSplinters = 9;
// The burst is drawn over the roots.
constexpr int kBurstOrder = 1250;

void BuildRoots(GameObject& root)
{
    auto* roots = root.AddComponent<s_Roots>();
    // Shoots spring out fast and settle.
    roots->showRootCurve = platform::AnimationCurve{{0, 0, 0, 2.2f}, {0.7f, 1.04f, 0, 0}, {1, 1, 0, 0}};
    root.SetTag(std::string(Tags::Roots));
    // Offset and size are left unset here; s_Roots::LoadFromData takes them from the level record.
    roots->boxCollider2d = root.AddComponent<platform::BoxCollider2D>();
    roots->rootsTr = &Child(root, "roots").transform();
}

platform::Template PieceTemplate(int k)
{
    return {"root_" + std::to_string(k),
            [k](GameObject& root) {
        auto* piece = root.AddComponent<s_Roots_root>();
        piece->template_ = k;
        piece->sortingGroup = root.AddComponent<platform::SortingGroup>();
        const float length = kRootLength[static_cast<std::size_t>(k)];
        // Shifted by half its length so that it starts at the base: for k = 0 the centre lies at
        // 2.3 and the root covers 0 to 4.6.
        piece->rootRend = Picture(Child(root, "root", {length / 2, 0, 0}), "levelwide/root_" + std::to_string(k), 0);
        piece->baseRend = Picture(Child(root, "base"), "levelwide/root_base_" + std::to_string(k), 1);
            }};
}

platform::Template BurstTemplate(int k)
{
    return {"rootsExplosion_" + std::to_string(k), [k](GameObject& root) {
                root.AddComponent<platform::SortingGroup>()->SetSortingOrder(kBurstOrder);
                root.AddComponent<s_SplintersExplosion>();
                const float length = kRootLength[static_cast<std::size_t>(k)];
                for (int i = 0; i < kSplinters; ++i) {
                    // The root is cut into nine equal slots with a chip in the middle of each: at
                    // length 4.6 the first sits at about 0.26 and the last at about 4.34.
                    const float along = length * (static_cast<float>(i) + 0.5f) / kSplinters;
                    // The remainder gives -1, 0, 1 in turn, so the chips lie in three rows at
                    // -0.12, 0 and 0.12.
                    GameObject& chip = Child(root, "splinter", {along, static_cast<float>(i % 3 - 1) * 0.12f, 0});
                    // Nine different angles without a random draw: 0, 47, 94, 141, 8, 55 and so
                    // on.
                    chip.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 47 % 180)});
                    Picture(chip, "levelwide/splinter_" + std::to_string(i % 2), 0);
                    auto* splinter = chip.AddComponent<s_Splinter>();
                    // Up to a table's third over the roots, then away below the table.
                    splinter->middlePoint_min = {-2.0f, 1.5f};
                    splinter->middlePoint_max = {2.0f, 3.2f};
                }
                // Earth thrown up where the root tore out.
                auto* dust = Child(root, "dust", {length / 2, 0, 0}).AddComponent<platform::ParticleSystem>();
                auto& s = dust->settings();
                // StartExplosion plays the dust, once the burst has been given its piece's scale.
                s.playOnAwake = false;
                s.looping = false;
                s.duration = 0.1f;
                s.rate = 0;
                s.burst = 36;
                s.lifetimeMin = 0.5f;
                // With 0.1 s of emission the last grain is gone by 1.2 s, the default settleTime
                // after which s_SplintersExplosion destroys the burst.
                s.lifetimeMax = 1.1f;
                s.speedMin = 0.6f;
                s.speedMax = 2.2f;
                s.direction = 90;
                s.spread = 160;
                // Centred halfway along, this radius reaches both ends of the root.
                s.radius = length / 2;
                s.sizeMin = 0.08f;
                s.sizeMax = 0.2f;
                s.endSize = 0.6f;
                s.gravity = 4;
                s.startColor = {0.45f, 0.3f, 0.17f, 0.95f};
                s.endColor = {0.3f, 0.2f, 0.1f, 0};
                s.additive = false;
                dust->SetSortingOrder(1);
            }};
}

} // namespace

TRootsTemplate MakeRootsTemplates()
{
    TRootsTemplate roots;
    roots.rootsObject = {"Roots", BuildRoots};
    for (int k = 0; k < static_cast<int>(kRootLength.size()); ++k) roots.rootsTemplates.push_back(PieceTemplate(k));
    return roots;
}

std::vector<platform::Template> MakeRootsExplosionTemplates()
{
    std::vector<platform::Template> bursts;
    for (int k = 0; k < static_cast<int>(kRootLength.size()); ++k) bursts.push_back(BurstTemplate(k));
    return bursts;
}
