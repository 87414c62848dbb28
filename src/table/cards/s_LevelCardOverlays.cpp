/*
 * Takes the web, roots and mist off a card and lets undo bring the web and mist back. Roots and
 * mist are counted down first and fade only when the count reaches zero, so the rules already see
 * the card free while its picture is still going. Restoring sets the value, makes the overlay
 * opaque again and redraws through UpdateCard.
 */
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_Templates.h"

namespace {
// The torn web is drawn over the card and its neighbours.
constexpr int kUnwrapWebAbove = 500;

bool Shown(const s_Card::Renderer& overlay)
{
    return overlay && overlay->gameObject().activeSelf();
}
} // namespace

void s_LevelCard::UnwrapWeb()
{
    if (!Shown(webRend) || !cardInfo.wrapped) return;
    if (const s_Templates* templates = s_Templates::instance.get())
        if (platform::GameObject* torn = s_Templates::SpawnEffect(templates->pEffects.pUnwarapWeb, transform(),
                                                                  z + kUnwrapWebAbove))
            torn->transform().SetLocalScale(transform().lossyScale());
    cardInfo.wrapped = false;
    UpdateCard();
}

void s_LevelCard::UnrootCard()
{
    if (cardInfo.rooted <= 0) return;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_rootsHit);
    --cardInfo.rooted;
    // With rooted at 2, the first call only plays the sound and leaves 1; the second reaches 0 and
    // starts the fade.
    if (cardInfo.rooted == 0 && Shown(rootedRend)) StartRoutine(IUnRoot());
}

void s_LevelCard::UnmistCard()
{
    if (cardInfo.misted <= 0) return;
    --cardInfo.misted;
    if (cardInfo.misted > 0 || !(Shown(mistRend_front) || Shown(mistRend_back))) return;
    // Ends the running mist routine first, so that two routines do not drive the same overlays.
    StopRoutine(mistAnimRoutine);
    mistAnimRoutine = StartRoutine(IUnMist());
}

void s_LevelCard::RestoreWrapped(bool iWrapped)
{
    cardInfo.wrapped = iWrapped;
    // InitializeLevelCard may have left the web fully clear, so its alpha has to be set back.
    if (auto* web = webRend.get(); web && iWrapped) web->SetAlpha(1);
    UpdateCard();
}

void s_LevelCard::RestoreMisted(int iMisted)
{
    cardInfo.misted = iMisted;
    if (iMisted > 0) {
        // A lifting mist stops where it is and stands whole again.
        StopRoutine(mistAnimRoutine);
        for (const Renderer& overlay : MistOverlays())
            if (auto* mist = overlay.get()) mist->SetAlpha(1);
    }
    UpdateCard();
}
