/*
 * Builds a level's mists from its saved data, fades them in, lists and restores their clouds for
 * undo, and clears them at the end. The static calls work through `instance`, which LoadFromData
 * and Awake set; without a container they do nothing or answer empty. StartMistsAnim runs Prepare
 * and then the IShow routine, which moves every mist from transparent to full. Prepare holds the
 * player's input and IShow's last step releases it, so the two must stay paired.
 */
#include "table/mists/s_Mists.h"

#include "audio/s_Audio.h"
#include "platform/diag/Assert.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/LevelWideInput.h"
#include "table/level/LevelWidePieces.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/undo/TUndoMove.h"

#include <algorithm>

namespace {
// The initialiser runs for its side effect: it registers a callback that clears `instance`. The
// bool only gives the call a place to run.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Mists::instance.Reset(); });
    return true;
}();

// The misted cards show their mist a quarter of the way into the fade-in.
constexpr float kMistCardsAt = 0.25f;

// The card at position iIndex among the children of group iGroup of the level: the level's own
// order, which is the order the level file names them in.
s_LevelCard* LinkedCard(const s_Level& iLevel, std::int32_t iGroup, std::int32_t iIndex)
{
    const platform::Transform* root = iLevel.tr ? iLevel.tr.get() : &iLevel.transform();
    // Positions count from 0: group 1, index 2 is the third child of the second group. A position
    // out of range gives null, as does a child without s_LevelCard, and the caller then skips the
    // link.
    if (!root || iGroup < 0 || static_cast<std::size_t>(iGroup) >= root->childCount()) return nullptr;
    const platform::Transform* group = root->GetChild(static_cast<std::size_t>(iGroup));
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= group->childCount()) return nullptr;
    return group->GetChild(static_cast<std::size_t>(iIndex))->gameObject().GetComponent<s_LevelCard>();
}
} // namespace

void s_Mists::LoadFromData(const s_levelData& iData, const s_Level& iLevel)
{
    // The old mists go even when the new level has none; otherwise they would stay on the table.
    DestroyAllMists();
    const TSavedMists& saved = iData.mists;
    const s_Templates* templates = s_Templates::instance.get();
    if (!saved.enabled || !templates) return;
    platform::GameObject* object = LevelWidePieces::MakeObject(templates->pMists.mistsObject, "Mists");
    s_Mists* container = object ? object->GetComponent<s_Mists>() : nullptr;
    VM_REQUIRE(container, "the mists template needs s_Mists");
    // Recorded before the list is checked: a container without mists still fades in, passing
    // straight through IShow's loop.
    instance = container;
    if (!saved.mists) return;
    for (const TSavedMist& savedMist : *saved.mists) {
        platform::GameObject* mistObject = platform::Instantiate(templates->pMists.mistObject, {0, 0, 0},
                                                                 platform::Quaternion::identity());
        s_Mist* mist = mistObject ? mistObject->GetComponent<s_Mist>() : nullptr;
        VM_REQUIRE(mist && mist->mistTr && mist->boxCollider2d, "a mist template needs s_Mist, mistTr and a hit area");
        mistObject->SetName("Mist");
        mistObject->transform().SetParent(&container->transform(), true);
        container->mists.emplace_back(mist);
        mist->boxCollider2d->offset = {savedMist.box2d_offset.x, savedMist.box2d_offset.y};
        mist->boxCollider2d->size = {savedMist.box2d_size.x, savedMist.box2d_size.y};
        if (savedMist.linkCards)
            for (const TSavedMistLinkCard& link : *savedMist.linkCards)
                if (s_LevelCard* card = LinkedCard(iLevel, link.group, link.index))
                    mist->mistedCards.emplace_back(card);
        if (!savedMist.clouds) continue;
        // j counts the saved clouds, including those skipped below, so a cloud's name keeps its
        // place in the saved list.
        for (std::size_t j = 0; j < savedMist.clouds->size(); ++j) {
            const TSavedMistCloud& cloud = (*savedMist.clouds)[j];
            platform::GameObject* made = LevelWidePieces::Make(templates->pMists.mistsTemplates, cloud.template_,
                                                               "cloud_" + std::to_string(j), cloud.position,
                                                               cloud.rotation, cloud.scale, *mist->mistTr);
            s_MistCloud* piece = made ? made->GetComponent<s_MistCloud>() : nullptr;
            if (!piece) continue;
            piece->template_ = cloud.template_;
            piece->health = cloud.health;
            if (auto* sorting = piece->sortingGroup.get()) sorting->SetSortingOrder(cloud.sortingOrder);
        }
    }
}

void s_Mists::DestroyAllMists()
{
    if (s_Mists* mists = instance.get()) LevelWidePieces::Remove(mists->gameObject());
    // Cleared at once, so callers see no mists from here on, whenever OnDestroy runs.
    instance.Reset();
}

void s_Mists::StartMistsAnim()
{
    s_Mists* mists = instance.get();
    // `fading` is not set back, so a container fades in once. A second IShow would release the
    // input twice.
    if (!mists || mists->fading) return;
    // Start may not have run yet, and the clouds must be ready before the first step of the fade.
    mists->Prepare();
    mists->fading = true;
    mists->StartRoutine(mists->IShow());
}

bool s_Mists::isMistAnimNow()
{
    const s_Mists* mists = instance.get();
    return mists && mists->isAnimating;
}

std::vector<TUndoMistCloud> s_Mists::GetActiveClouds()
{
    std::vector<TUndoMistCloud> list;
    const s_Mists* container = instance.get();
    if (!container) return list;
    for (const auto& mist : container->mists)
        if (mist)
            for (const auto& cloud : mist->sClouds)
                if (s_MistCloud* c = cloud.get(); c && c->gameObject().activeSelf()) list.push_back({c->health, c});
    return list;
}

void s_Mists::RestoreUndoClouds(std::vector<TUndoMistCloud>& iList)
{
    for (const TUndoMistCloud& entry : iList)
        if (s_MistCloud* cloud = entry.cloud.get()) {
            // Health goes in first, so RestoreUndo already finds the restored value.
            cloud->health = entry.health;
            cloud->RestoreUndo();
        }
    iList.clear();
}

void s_Mists::Awake()
{
    instance = this;
}

void s_Mists::Start()
{
    Prepare();
}

void s_Mists::OnDestroy()
{
    // A new container may have taken over before the old one is destroyed; the old one must not
    // clear it.
    if (instance == this) instance.Reset();
}

void s_Mists::Prepare()
{
    // Start and StartMistsAnim both come here. Without this guard the input would be held twice
    // against one release.
    if (prepared) return;
    prepared = true;
    // Until the mists have faded in the player waits.
    LevelWideInput::Hold();
    for (const auto& mist : mists)
        if (mist) mist->Prepare();
}

platform::Routine s_Mists::IShow()
{
    isAnimating = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_mistStart);
    bool cardsMisted = false;
    float t = 0;
    while (!mists.empty()) {
        // t is the fade's progress and adds up frame times, so the fade lasts one second. At 0.02
        // s a frame the cards are misted on the 13th step, at 0.26.
        t += platform::Time::deltaTime();
        if (!cardsMisted && t > kMistCardsAt) {
            cardsMisted = true;
            if (s_Level* level = Table::Level()) level->MistAllCards();
        }
        // The clamp gives the mists exactly 1 on the last step, even after a long frame.
        t = std::min(t, 1.0f);
        for (const auto& mist : mists)
            if (mist) mist->UpdateStartAnim(t);
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    // The loop breaks off before its own wait, so this lets the finished mists stand for one frame
    // before the input returns.
    if (!mists.empty()) co_await platform::NextFrame{};
    shown = true;
    isAnimating = false;
    LevelWideInput::Release();
}

void s_Mists::Kill()
{
    // A fade-in still running would hold the clouds up against their kill.
    StopAllRoutines();
    isAnimating = false;
    // IShow can no longer set this itself, and Appearing() must turn false.
    shown = true;
    if (s_Level* level = Table::Level()) level->UnmistAllCardsAtFinishLevel();
    for (const auto& mist : mists)
        if (mist) mist->Kill();
}
