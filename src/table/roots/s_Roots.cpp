/*
 * Makes the level's roots from its saved record, grows them in, and passes cuts and the final kill
 * on to the pieces. LoadFromData fills the single instance; Start or StartRootsAnim, whichever
 * comes first, runs Prepare, which hides the pieces and holds the player's input. IGrow then
 * scales and fades them in, roots the cards on the way and releases the input at its end. After
 * that Hit and Kill take a hold off the cards and leave each piece to run its own shiver or death.
 */
#include "table/roots/s_Roots.h"

#include "audio/s_Audio.h"
#include "platform/diag/Assert.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/s_Templates.h"
#include "table/game/LevelWideInput.h"
#include "table/level/LevelWidePieces.h"
#include "table/level/s_Level.h"
#include "table/roots/s_Roots_root.h"

#include <algorithm>

namespace {
// The constant exists for its initializer, which registers the reset of the static instance before
// the program uses it.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Roots::instance.Reset(); });
    return true;
}();

// The rooted cards show their roots once the pieces are half grown.
constexpr float kRootCardsAt = 0.5f;
} // namespace

void s_Roots::LoadFromData(const s_levelData& iData)
{
    // Done before the checks below, so a level without roots also clears those of the level
    // before.
    DestroyAllRoots();
    const TSavedRoots& saved = iData.roots;
    const s_Templates* templates = s_Templates::instance.get();
    if (!saved.enabled || !templates) return;
    platform::GameObject* object = LevelWidePieces::MakeObject(templates->pRoots.rootsObject, "Roots");
    s_Roots* roots = object ? object->GetComponent<s_Roots>() : nullptr;
    VM_REQUIRE(roots && roots->rootsTr && roots->boxCollider2d,
               "the roots template needs s_Roots, rootsTr and a hit area");
    instance = roots;
    roots->boxCollider2d->offset = {saved.box2d_offset.x, saved.box2d_offset.y};
    roots->boxCollider2d->size = {saved.box2d_size.x, saved.box2d_size.y};
    // Without a list of pieces the roots object stays, with its hit area alone.
    if (!saved.roots) return;
    for (const TSavedRoot& root : *saved.roots) {
        platform::GameObject* made = LevelWidePieces::Make(templates->pRoots.rootsTemplates, root.template_,
                                                           "root_" + std::to_string(root.template_), root.position,
                                                           root.rotation, root.scale, *roots->rootsTr);
        s_Roots_root* piece = made ? made->GetComponent<s_Roots_root>() : nullptr;
        if (!piece) continue;
        piece->template_ = root.template_;
        piece->health = root.health;
        if (auto* sorting = piece->sortingGroup.get()) sorting->SetSortingOrder(root.sortingOrder);
    }
}

void s_Roots::DestroyAllRoots()
{
    if (s_Roots* roots = instance.get()) LevelWidePieces::Remove(roots->gameObject());
    // Cleared at once, so nobody reaches the removed roots through the instance.
    instance.Reset();
}

void s_Roots::StartRootsAnim()
{
    s_Roots* roots = instance.get();
    // The flag is never lowered, so the growth runs once per roots object and a repeated call does
    // nothing.
    if (!roots || roots->growing) return;
    roots->Prepare();
    roots->growing = true;
    roots->StartRoutine(roots->IGrow());
}

bool s_Roots::isRootsAnimNow()
{
    const s_Roots* roots = instance.get();
    return roots && roots->isAnimating;
}

void s_Roots::Awake()
{
    instance = this;
}

void s_Roots::Start()
{
    // Hides the pieces from the first frame, even if the growth is asked for later.
    Prepare();
}

void s_Roots::OnDestroy()
{
    // New roots may already have taken the instance; the old object must not clear it for them.
    if (instance == this) instance.Reset();
}

void s_Roots::Prepare()
{
    // A second pass would list every piece twice, read the colours after they were made
    // transparent, and take a second hold against the single release in IGrow.
    if (prepared) return;
    prepared = true;
    // Until the roots have grown in the player waits.
    LevelWideInput::Hold();
    // The five lists are filled in step: index i means the same piece in each, so an entry is
    // added even where a picture is missing.
    for (s_Roots_root* piece : rootsTr->gameObject().GetComponentsInChildren<s_Roots_root>(true)) {
        rootsTrs.emplace_back(&piece->transform());
        rootsScales.push_back(piece->transform().localScale());
        rootsRends.push_back(piece->rootRend);
        baseRends.push_back(piece->baseRend);
        // Read before the alpha is set to 0 below, or the roots would grow in invisible.
        rootsColors.push_back(piece->rootRend ? piece->rootRend->color() : platform::Color{1, 1, 1, 1});
        for (const auto* part : {&piece->rootRend, &piece->baseRend})
            if (auto* sprite = part->get()) sprite->SetAlpha(0);
    }
}

platform::Routine s_Roots::IGrow()
{
    isAnimating = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_rootsStart);
    bool cardsRooted = false;
    float t = 0;
    // With no pieces there is nothing to grow, and the input is released straight away.
    while (!rootsTrs.empty()) {
        t += platform::Time::deltaTime();
        // Tested before t is clamped, and guarded by the flag: even if one long frame covers the
        // whole growth, the cards are rooted, and once.
        if (!cardsRooted && t > kRootCardsAt) {
            cardsRooted = true;
            if (s_Level* level = Table::Level()) level->RootAllCards();
        }
        t = std::min(t, 1.0f);
        const float a = showRootCurve.Evaluate(t);
        for (std::size_t i = 0; i < rootsTrs.size(); ++i) {
            platform::Transform* piece = rootsTrs[i].get();
            // A piece may have been destroyed while the others still grow; its slot stays so that
            // the indices hold.
            if (!piece) continue;
            // The curve passes 1 on its way: at 0.7 s it gives 1.04, so a piece saved at scale 1.5
            // swells to 1.56 and settles back to 1.5.
            piece->SetLocalScale({a * rootsScales[i].x, a * rootsScales[i].y, 1});
            platform::Color color = rootsColors[i];
            color.a *= a;
            // The base takes the root picture's colour too, as no separate colour is kept for it.
            for (const auto* part : {&rootsRends[i], &baseRends[i]})
                if (auto* sprite = part->get()) sprite->SetColor(color);
        }
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!rootsTrs.empty()) co_await platform::NextFrame{};
    grown = true;
    isAnimating = false;
    // Pairs with the hold taken in Prepare.
    LevelWideInput::Release();
}

void s_Roots::Hit()
{
    if (s_Level* level = Table::Level()) level->UnrootAllCards();
    // A piece already dying is gone for the scythe.
    for (s_Roots_root* piece : rootsTr->gameObject().GetComponentsInChildren<s_Roots_root>(true))
        if (piece->health > 0) piece->Hit();
}

void s_Roots::Kill()
{
    if (s_Level* level = Table::Level()) level->UnrootAllCards();
    // Remaining health doesn't matter here, but pieces at 0 are passed over so that a death under
    // way isn't started again.
    for (s_Roots_root* piece : rootsTr->gameObject().GetComponentsInChildren<s_Roots_root>(true))
        if (piece->health > 0) piece->KillAnim();
}

std::vector<platform::Transform*> s_Roots::GetRootsTrs() const
{
    std::vector<platform::Transform*> pieces;
    for (const s_Roots_root* piece : GetPieces()) pieces.push_back(&piece->transform());
    return pieces;
}

std::vector<const s_Roots_root*> s_Roots::GetPieces() const
{
    std::vector<const s_Roots_root*> pieces;
    if (!rootsTr) return pieces;
    // Looks at direct children in their order; those without s_Roots_root are left out.
    for (const auto& child : rootsTr->children())
        if (const auto* piece = child->GetComponent<s_Roots_root>()) pieces.push_back(piece);
    return pieces;
}
