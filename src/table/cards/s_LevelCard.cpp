/*
 * Raises and lowers the hover feedback of a card in play and works out whether the card is open to
 * a move. The pointer calls push the light and lift levels up and Update pulls them down, so each
 * effect lasts only while it is refreshed; LateUpdate then decides whether frames are still
 * needed. Covering is computed on demand from blockLinks, so a card that leaves the table has no
 * flag to reset on the cards below it. SaveCardTrStartPosLocal has to run before the first lift,
 * which is measured from the position it stores.
 */
#include "table/cards/s_LevelCard.h"

#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/level/s_Level.h"

#include <algorithm>

using platform::Time;
using platform::Vector3;

void s_LevelCard::SetClickable(bool value)
{
    clickable = value;
    if (auto* box = collide.get()) box->SetEnabled(value);
}

void s_LevelCard::OnOver()
{
    isLightingOn = true;
    // The fall speed is added in because Update takes it off again while isLightingOn is set,
    // which leaves a net rise of cardLightOnSpeed.
    lightOnLevel = std::min(1.0f, lightOnLevel +
                                      Time::deltaTime() * (s_Const::cardLightOnSpeed + s_Const::cardLightOutSpeed));
    if (auto* light = lightOnRend.get()) {
        light->SetAlpha(lightOnLevel);
        light->gameObject().SetActive(true);
    }
}

void s_LevelCard::OnOverWild()
{
    isWildChosen = true;
    wildOffsetLevel = std::min(1.0f, wildOffsetLevel + Time::deltaTime() * s_Const::wildCard_OnOverSpeed);
    ApplyWildLift();
}

void s_LevelCard::ApplyWildLift()
{
    // Set from the saved rest position rather than added to the current one, so repeated calls
    // cannot make the body drift.
    if (auto* body = cardTr.get())
        body->SetLocalPosition(
            cardTr_startPosLocal +
            Vector3{0, platform::Mathf::SmoothStep(0, 1, wildOffsetLevel) * s_Const::wildCard_offset, 0});
}

void s_LevelCard::Update()
{
    const float dt = Time::deltaTime();
    if (isLightingOn) {
        lightOnLevel -= dt * s_Const::cardLightOutSpeed;
        if (lightOnLevel <= 0) {
            lightOnLevel = 0;
            isLightingOn = false;
            if (auto* light = lightOnRend.get()) light->gameObject().SetActive(false);
        }
        if (auto* light = lightOnRend.get()) light->SetAlpha(lightOnLevel);
    }
    if (isWildChosen) {
        // Falls at half the speed OnOverWild adds, so under the pointer the lift still gains the
        // other half.
        wildOffsetLevel -= dt * s_Const::wildCard_OnOverSpeed * 0.5f;
        if (wildOffsetLevel <= 0) {
            wildOffsetLevel = 0;
            isWildChosen = false;
        }
        ApplyWildLift();
    }
}

void s_LevelCard::LateUpdate()
{
    // The highlight and the lift rise under the pointer and fall away each frame; frames are
    // needed only while they still move, so a card lit under a resting pointer lets the loop
    // sleep. Less than half an alpha step a frame is still.
    constexpr float still = 0.5f / 255;
    KeepAwake(std::abs(lightOnLevel - lastLightLevel) > still || std::abs(wildOffsetLevel - lastWildLevel) > still);
    lastLightLevel = lightOnLevel;
    lastWildLevel = wildOffsetLevel;
}

void s_LevelCard::UpdateBackFx()
{
    auto* glow = backLightFx.get();
    if (!glow) return;
    if (auto* level = Table::Level()) {
        const bool hidden = (mana <= 0 && money <= 0) || s_Player::ThisCardWasMatched(level->level, groupIndex, index);
        glow->gameObject().SetActive(!hidden);
    }
    // Mana decides the colour when the card holds both mana and money.
    if (mana > 0) glow->SetColor(backManaLight);
    else if (money > 0)
        glow->SetColor(backCoinsLight);
}

void s_LevelCard::SaveStartPos()
{
    startPos = transform().position();
    startLocalPos = transform().localPosition();
}

void s_LevelCard::SaveCardTrStartPosLocal()
{
    if (auto* body = cardTr.get()) cardTr_startPosLocal = body->localPosition();
}

void s_LevelCard::RemoveNullLinks()
{
    std::erase_if(blockLinks, [](const Ref<s_LevelCard>& link) { return !link; });
}

void s_LevelCard::AddBlockLink(s_LevelCard* iBlockLink)
{
    RemoveNullLinks();
    blockLinks.emplace_back(iBlockLink);
}

s_LevelCard* s_LevelCard::GetBlockLink()
{
    // The loop reads each link without a null test, so the dead ones have to go first.
    RemoveNullLinks();
    for (const auto& link : blockLinks) {
        s_LevelCard* card = link.get();
        // A played card gets status DeckOpened and stops covering at once, even though its link
        // stays in the list.
        if (card->gameObject().activeSelf() &&
            (card->status == TCardStatus::Closed || card->status == TCardStatus::Opened))
            return card;
    }
    return nullptr;
}

bool s_LevelCard::isBlocked()
{
    return GetBlockLink() != nullptr;
}

bool s_LevelCard::isArmored() const
{
    const TArmor& a = cardInfo.armor;
    auto* armor = armorObj.get();
    return armor && armor->activeSelf() && (a.spades || a.clubs || a.diamonds || a.hearts);
}

// With excludeLock true the lock is left out of the test, so a card held only by a lock passes.
// Ice is not tested at all. Not const, because isBlocked prunes the links.
bool s_LevelCard::isAvaliable(bool excludeLock)
{
    const TCardInfo& c = cardInfo;
    return !isAnimating && !isBlocked() && !isRotating && c.blocked <= 0 && c.tied <= 0 && c.wall <= 0 &&
           (excludeLock || c.locked <= 0) && !isArmored() && !c.wrapped && c.rooted <= 0 && c.misted <= 0 &&
           !c.burned && isTurnedOver;
}

void s_LevelCard::InitializeLevelCard()
{
    const platform::Color clear{1, 1, 1, 0};
    const auto fadeOut = [&](const Renderer& overlay) {
        if (auto* r = overlay.get()) r->SetColor(clear);
    };
    if (cardInfo.wrapped) fadeOut(webRend);
    if (cardInfo.rooted > 0) fadeOut(rootedRend);
    if (cardInfo.misted > 0) {
        fadeOut(mistRend_front);
        fadeOut(mistRend_back);
    }
}
