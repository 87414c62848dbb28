/*
 * Carries one step of a tutorial, from locating its thing on a screen to drawing the bubble and
 * judging the player's actions. Find must succeed first: it stores where the thing lies and which
 * card, number or button identifies it. Open then relies on that position through Place and fades
 * the bubble in, while CheckAction compares reported actions with the stored identity. CheckAction
 * changes nothing itself; its answer tells the running tutorial what to do.
 */
#include "campaign/tutorial/s_TutorialObject.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "startup/s_Common.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Per shape: where the text sits in the bubble and how tall its rectangle is, in the text's units.
constexpr std::array<float, 6> kTextY{0.025f, 0.025f, 0.037f, 0.031f, 0.043f, 0.061f};
// Both tables are indexed by the bubble's shape and must keep the same length, since SetTemplate
// clamps by the first one alone.
constexpr std::array<float, 6> kTextHeight{2.1f, 3.55f, 4.7f, 6.76f, 8.59f, 10.94f};
constexpr float kTextScale = 0.32f;
constexpr float kTextWidth = 17.5f;
// Progress per second of real time, so an opening takes about 0.83 seconds.
constexpr float kOpenSpeed = 1.2f;
// How far a bubble stands from what it points at, and the arrow's tip from it.
constexpr float kBubbleDistance = 2.5f;
constexpr float kArrowDistance = 0.85f;

bool IsCard(TTutorialTarget iTarget)
{
    switch (iTarget) {
    case TTutorialTarget::PlayableCard:
    case TTutorialTarget::ToolCard:
    case TTutorialTarget::ObstacleCard:
    case TTutorialTarget::FrozenCard:
    case TTutorialTarget::FireCard: return true;
    default: return false;
    }
}

bool IsButton(TTutorialTarget iTarget)
{
    switch (iTarget) {
    case TTutorialTarget::ShopButton:
    case TTutorialTarget::ClubsBonusButton:
    case TTutorialTarget::ChainLightningBuyButton:
    case TTutorialTarget::ShopCloseButton:
    case TTutorialTarget::ShopCardsPageButton:
    case TTutorialTarget::BuildButton: return true;
    default: return false;
    }
}

} // namespace

void s_TutorialObject::SetTemplate(int iTemplate)
{
    template_ = std::clamp(iTemplate, 0, static_cast<int>(kTextY.size()) - 1);
    if (auto* panel = panelSprRend.get()) panel->SetSprite("ui/tutorial_bubble_" + std::to_string(template_));
    if (auto* label = txt.get()) {
        const auto t = static_cast<std::size_t>(template_);
        label->transform().SetLocalPosition({0, kTextY[t], 0});
        label->SetRectSize({kTextWidth, kTextHeight[t]});
    }
}

void s_TutorialObject::AssignText(const txt_Tutorial& iText)
{
    txtData = iText;
    if (auto* label = txt.get()) {
        s_TextData::AssignText(label->gameObject(), iText);
        label->transform().SetLocalScale(iText.textScale * kTextScale);
    }
    SetTemplate(iText.templateNumber);
    if (auto* panel = panelTr.get()) panel->SetLocalScale(iText.scale);
}

bool s_TutorialObject::Find(const TutorialHooks& iHooks)
{
    // Wipes the previous search first, so that a failed one leaves no card, number or button
    // behind for CheckAction to match.
    pointing = false;
    sBtn.clear();
    groupIndex = indexInGroup = wildNumber = mapClickLevel = -1;
    if (target == TTutorialTarget::None) return true;
    // The first screen that knows the thing says where it is.
    const std::optional<TTutorialThing> thing = [&]() -> std::optional<TTutorialThing> {
        for (const auto* screen : {&iHooks.table, &iHooks.map, &iHooks.building})
            if (screen->find)
                if (auto found = screen->find(target)) return found;
        return std::nullopt;
    }();
    if (!thing) return false;
    pointing = true;
    pointAt = thing->at;
    // Only the identity that suits this kind of target is kept; the other fields stay at -1 or
    // empty.
    if (IsCard(target)) {
        groupIndex = thing->groupIndex;
        indexInGroup = thing->indexInGroup;
    }
    if (target == TTutorialTarget::WildCard || target == TTutorialTarget::Joker) wildNumber = thing->wildNumber;
    if (target == TTutorialTarget::MapFirstLevel) mapClickLevel = 0;
    if (IsButton(target) || target == TTutorialTarget::MapFirstLevel) sBtn.push_back(thing->object);
    return true;
}

bool s_TutorialObject::Refresh(const TutorialHooks& iHooks)
{
    if (!Find(iHooks)) return false;
    if (gameObject().activeSelf()) Place();
    return true;
}

// A thing below y 1.5 gets its bubble 2.5 above it, others 2.5 below. With no text offset, a thing
// at (2, 0) puts the bubble at (2, 2.5) and the arrow, unturned, at (2, 0.85); a thing at (7, 1.4)
// has its bubble clamped to (6.1, 3.6).
void s_TutorialObject::Place()
{
    platform::Vector3 at{0, 2.6f, 0};
    if (pointing) {
        const float dy = pointAt.y < 1.5f ? kBubbleDistance : -kBubbleDistance;
        at = {std::clamp(pointAt.x, -6.1f, 6.1f), std::clamp(pointAt.y + dy, -3.6f, 3.6f), 0};
    }
    // Added after the clamp, so a text's own offset can carry the bubble past those limits.
    at = at + platform::Vector3{txtData.offSet.x, txtData.offSet.y, 0};
    if (auto* tr = panelTr.get()) tr->SetLocalPosition(at);
    auto* arrowRend = arrow.get();
    if (!arrowRend) return;
    arrowRend->gameObject().SetActive(pointing);
    if (!pointing) return;
    platform::Vector2 dir{at.x - pointAt.x, at.y - pointAt.y};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // With the bubble on top of the thing there is no direction to normalise, and the arrow keeps
    // its earlier place and turn.
    if (length < 0.01f) return;
    dir = {dir.x / length, dir.y / length};
    // The arrow is drawn tip down; turned so its tip faces the thing.
    arrowRend->transform().SetLocalPosition(
        {pointAt.x + dir.x * kArrowDistance, pointAt.y + dir.y * kArrowDistance, 0});
    arrowRend->transform().SetLocalEulerAngles({0, 0, std::atan2(-dir.x, dir.y) * platform::Mathf::Rad2Deg});
}

void s_TutorialObject::Open()
{
    gameObject().SetActive(true);
    Place();
    s_Common::isTutorialNow = true;
    opening = true;
    StartRoutine(IOpen());
}

platform::Routine s_TutorialObject::IOpen()
{
    auto* shadow = shadowRend.get();
    const float shadowAlpha = shadow ? shadow->color().a : 0;
    for (float t = 0; t < 1;) {
        // Capped at 1, so the last pass evaluates the easing at exactly 1 before the loop ends.
        t = std::min(1.0f, t + kOpenSpeed * platform::Time::unscaledDeltaTime());
        const float c = s_Common::PanelEasing().Evaluate(t);
        if (auto* fade = sAlpha.get()) fade->SetAlpha(c);
        // Grows from 80% of the text's scale to all of it: an eased value of 0.5 gives 90%.
        if (auto* panel = panelTr.get()) panel->SetLocalScale(txtData.scale * (0.8f + 0.2f * c));
        if (shadow) shadow->SetAlpha(shadowAlpha * c);
        co_await platform::NextFrame{};
    }
    opening = false;
}

void s_TutorialObject::Close()
{
    // Cleared here as well, so IsAnimating does not wait for a fade that was cut short.
    opening = false;
    gameObject().SetActive(false);
}

s_TutorialObject::TCheck s_TutorialObject::CheckAction(TTutorialAction iAction, const platform::Object* iObject,
                                                       const TutorialHooks& iHooks) const
{
    if (iAction != action) {
        // An unexpected button press can still move the tutorial on; clickUpdateAnyButton decides
        // only whether that button may act. Other mismatches get the default TCheck: refused, and
        // the step stays.
        if (iAction == TTutorialAction::ButtonClick && buttonClickAnyPlace) return {clickUpdateAnyButton, true, true};
        return {};
    }
    // With doContinue false the next step becomes current unseen and waits there for its own
    // action.
    const TCheck accepted{true, true, doContinue};
    switch (iAction) {
    case TTutorialAction::ButtonClick: {
        // With no button listed, or no object reported, the action alone is enough.
        if (sBtn.empty() || !iObject) return accepted;
        const bool listed = std::any_of(sBtn.begin(), sBtn.end(), [&](const auto& b) { return b.get() == iObject; });
        return listed ? accepted : TCheck{};
    }
    case TTutorialAction::CardClick: {
        const auto card = iHooks.card ? iHooks.card(iObject) : std::nullopt;
        const bool expected = card && !card->inWildRow && card->groupIndex == groupIndex &&
                              card->indexInGroup == indexInGroup;
        return expected ? accepted : TCheck{};
    }
    case TTutorialAction::MapClick: {
        const bool expected = !sBtn.empty() && sBtn.front().get() == iObject;
        return expected ? accepted : TCheck{};
    }
    case TTutorialAction::WildCardClick: {
        const auto card = iHooks.card ? iHooks.card(iObject) : std::nullopt;
        return card && card->inWildRow && card->number == wildNumber ? accepted : TCheck{};
    }
    case TTutorialAction::DeckClick:
    case TTutorialAction::SpiderClick:
    case TTutorialAction::RootsClick:
    case TTutorialAction::MistClick: return accepted;
    // The remaining actions have nothing to compare. They show the next step whatever doContinue
    // says, which is how an unseen waiting step brings the bubbles back.
    default: return {true, true, true};
    }
}
