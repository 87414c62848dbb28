/*
 * Ends a level: Open books the outcome, saves it, takes the facts the buttons decide by and starts
 * IOpen, which brings the panel and its stars in. Replay, Continue and Map each hand a callback to
 * Close, whose routine drops the panel and then runs it; for Continue and Map that callback is
 * Leave, which picks the way out. The flag isAnimating ties these together: Open and Close raise
 * it, Close refuses while it is up, and the two routines lower it when they finish. Booking has to
 * come before both the save and the facts, since each reads what it changed.
 */
#include "table/results/s_Results.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/location/BuildingScreenLink.h"
#include "campaign/location/s_Location.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "core/TDifficulty.h"
#include "core/s_Const.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "profile/s_Statistics.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/drops/s_Drop.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "table/game/s_Placeholder.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
constexpr int kLastLevel = s_Common::maxLevel_ce;
constexpr int kLastLocation = s_Common::maxLocation_ce;
// The shared curve the panel drops in along.
constexpr std::size_t kFadeInCurve = 7;
// The panel shows over a table that may be paused; it runs on real time.
float FrameTime()
{
    return platform::Time::unscaledDeltaTime();
}

float FadeInCurve(float iT)
{
    if (const s_Common* common = s_Common::instance; common && kFadeInCurve < common->curves.size())
        return common->curves[kFadeInCurve].Evaluate(iT);
    // Without the shared curve a straight fall from 1 to 0 still carries the panel from its raised
    // start to its rest.
    return 1 - iT;
}

void SetAlphaOf(platform::Renderer& iRenderer, float iAlpha)
{
    platform::Color color = iRenderer.color();
    color.a = iAlpha;
    iRenderer.SetColor(color);
}

// An index outside the array is ignored, so a level or difficulty with no slot in the profile
// changes nothing.
template <class V>
void Set(V& ioArray, int i, typename V::value_type value)
{
    if (i >= 0 && static_cast<std::size_t>(i) < ioArray.size()) ioArray[static_cast<std::size_t>(i)] = value;
}

// An index outside the array reads as the type's zero value, so Book takes a missing slot as not
// done or without stars.
template <class V>
typename V::value_type Get(const V& iArray, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= iArray.size()) return {};
    return iArray[static_cast<std::size_t>(i)];
}

void SetLabel(const platform::Ref<platform::TextLabel>& iLabel, const std::string& iText)
{
    if (auto* label = iLabel.get()) label->SetText(iText);
}

std::string OneDecimal(float iValue)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(iValue));
    return text.data();
}

// The registered name of a screen still to come.
const char* ScreenOf(TContinueTo iWhere)
{
    // Leave asks this only for Menu and Map; the other two values would also come out as "Map".
    return iWhere == TContinueTo::Menu ? "MainMenu" : "Map";
}

struct Medal {
    std::string_view key;
    const txt_Text* text;
};
// The order is the star count, 0 to 3: MedalKey and FillCaptions use the stars directly as the
// index.
const std::array<Medal, 4> kMedals = {{{"results_medal_none", &s_TextData::results_medal_none},
                                       {"results_medal_bronze", &s_TextData::results_medal_bronze},
                                       {"results_medal_silver", &s_TextData::results_medal_silver},
                                       {"results_medal_gold", &s_TextData::results_medal_gold}}};
} // namespace

std::string_view s_Results::MedalKey(int iStars)
{
    // Out-of-range counts take the nearest medal: 5 gives gold, -1 gives none.
    return kMedals[static_cast<std::size_t>(std::clamp(iStars, 0, 3))].key;
}

int s_Results::CardBonus(float iMultiplier, int iCards)
{
    // The rounding follows the current floating-point mode, by default to the even neighbour on a
    // half: 1.5 times 5 is 7.5 and gives 8, while 1.5 times 7 is 10.5 and gives 10.
    return static_cast<int>(std::nearbyint(static_cast<double>(iMultiplier) * iCards));
}

void s_Results::Open(int iStars)
{
    // A second call must not book again, or the card bonus would be paid twice. The flag goes up
    // only after the game and level are found, so a call that comes too early can be repeated.
    if (isOpen) return;
    s_Game* game = s_Game::instance.get();
    const s_Level* level = s_Level::instance.get();
    if (!game || !level) return;
    isOpen = true;
    // The level is over: a tutorial still waiting on its table has nothing left to teach.
    s_Tutorial::FinishRunning();
    givenStars = std::clamp(iStars, 0, 3);
    // What is still on its way counts for this level's lines and the booking.
    for (s_Drop* drop : game->GetComponentsInChildren<s_Drop>(true)) drop->Land();
    // Stays blocked until IOpen has shown the last star and releases it.
    s_Common::inputIsBlocked = true;
    game->updateInput = false;
    isAnimating = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_results_open);
    if (auto* spider = s_Spider::instance.get()) spider->Kill();
    if (auto* roots = s_Roots::instance.get()) roots->Kill();
    if (auto* mists = s_Mists::instance.get()) mists->Kill();
    if (auto* row = game->sWildCards.get()) row->SaveWildCardsToData();
    if (auto* table = game->sLevel.get()) table->FinishLevelCardsAnim();

    // Runs after the drops have landed, so their coins and mana are in the totals, and before the
    // save, so the bonus and stars are written with it.
    Book(*game, level->level);
    // A failure is in the log; the player is told on the panel, and play goes on.
    saveFailed = !s_SaveData::SaveCurrentProfile();
    // The level is reported as cleared only when none of its cards are left.
    static_cast<void>(s_Statistics::BookLevel(s_Player::saveData.difficulty, level->GetLevelCardsLeft() == 0,
                                              game->cardsMatched, game->bestCombo));

    if (auto* gui = game->sGui.get()) gui->HideGui();
    const TDifficultyData* data = s_Player::CurrentData();
    facts.level = level->level;
    // With no location object the location is worked out from the level number.
    facts.location = s_Location::instance ? s_Location::instance->location : LocationOfLevel(level->level);
    const BuildingScreenLink* buildings = BuildingScreenLink::instance.get();
    facts.buildingPrice = buildings ? buildings->GetLowestBuildingPrice() : ResultsRoute::kEverythingBuilt;
    facts.mana = data ? data->mana : 0;
    facts.buildingsInFirstLocation = s_Player::ThisBuildingUpgradesWereMade(0);
    // Book may just have raised this, so the facts cannot be taken before it.
    facts.exitToCredits = s_Player::exitToCredits;
    facts.thisIsLastOrPreviousLevel = game->thisIsLastOrPreviousLevel;
    FillCaptions(*game, level->level);

    gameObject().SetActive(true);
    // Replay and Continue come as the panel starts to show; Map's place is decided now.
    for (auto* button : {buttonReplay.get(), buttonContinue.get()})
        if (button) button->gameObject().SetActive(false);
    UpdateButtonsVisibility();
    for (const auto& star : stars)
        if (auto* sprite = star.get()) sprite->gameObject().SetActive(false);
    if (auto* notice = captionSaveFailed.get()) notice->gameObject().SetActive(saveFailed);
    if (auto* shadow = shadowRend.get()) {
        // Kept before the alpha is zeroed, because both fades scale this alpha; read afterwards it
        // would be 0 and the shadow would never appear.
        startShadow = shadow->color();
        SetAlphaOf(*shadow, 0);
    }
    // Puts the panel at its raised, transparent start now, since IOpen waits a moment before its
    // first step.
    ApplyFadeIn(0);
    if (auto* shown = panel.get()) shown->Open();
    s_Awards::CheckForNewAwards();
    StartRoutine(IOpen());
}

void s_Results::Book(s_Game& iGame, int iLevel)
{
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) return;
    SaveData& profile = s_Player::saveData;
    // Entered once per difficulty, as the flag set at the end of the block shuts it. The credits
    // are raised only when the last location is completed and they have not been made before.
    if (iLevel == kLastLevel && profile.completedDifficulties &&
        !Get(*profile.completedDifficulties, profile.difficulty)) {
        if (!data->exitToCreditsWasMade && data->locationsCompleted && Get(*data->locationsCompleted, kLastLocation))
            s_Player::exitToCredits = true;
        Set(*profile.completedDifficulties, profile.difficulty, true);
    }
    // A level already completed is skipped, so replaying an old one does not pull lastLevel back.
    // The next index is stored only while it is below levelsCount.
    if (data->completed && !Get(*data->completed, iLevel)) {
        if (iGame.manaCollected + iGame.mana >= iGame.manaMax) Set(*data->completed, iLevel, true);
        if (iLevel + 1 < s_Player::levelsCount) data->lastLevel = iLevel + 1;
    }
    // Stored as stars plus 1, which leaves 0 for a level with no result. Two stars store 3; a
    // later run with one star would store 2 and is ignored, so the best result stays.
    if (data->levels && Get(*data->levels, iLevel) < givenStars + 1) Set(*data->levels, iLevel, givenStars + 1);

    // Cards left in the deck count as well, except on Relaxed. With 30 matched, 5 left and a
    // multiplier of 1.5 the line reads "35 x 1.5 = 52", as 52.5 goes to the even neighbour.
    int cards = iGame.cardsMatched;
    if (!IsDifficulty(profile.difficulty, TDifficulty::Relaxed))
        if (const s_Deck* deck = iGame.sDeck.get()) cards += deck->GetCardsLeft();
    cardBonus = CardBonus(iGame.multiplier, cards);
    // The multiplier is rounded for show only: 1.26 with 10 cards reads "10 x 1.3 = 13", though
    // the bonus comes from 12.6.
    SetLabel(captionCards_value,
             std::to_string(cards) + " x " + OneDecimal(iGame.multiplier) + " = " + std::to_string(cardBonus));
    data->money += cardBonus;
    data->coinsCollected += cardBonus;
    // The lowest value is the one kept, and levels with an index below 40 do not count towards it.
    if (iLevel >= 40 && iGame.deckUsing < profile.minDeckUsing) profile.minDeckUsing = iGame.deckUsing;
}

void s_Results::FillCaptions(const s_Game& iGame, int iLevel)
{
    // Level indexes start at 0, so the player sees index 0 as level 1.
    SetLabel(captionLevel, s_TextData::Format(s_TextData::results_level.text, std::to_string(iLevel + 1)));
    // Open has clamped the stars to 0..3, so the index needs no check here.
    SetLabel(captionMedal, kMedals[static_cast<std::size_t>(givenStars)].text->text);
    SetLabel(captionCoins_title, s_TextData::results_coins.text);
    SetLabel(captionCoins_value,
             std::to_string(iGame.money + iGame.moneyCollected) + " / " + std::to_string(iGame.moneyMax));
    SetLabel(captionMana_title, s_TextData::results_mana.text);
    UpdateManaCaption();
    SetLabel(captionCards_title, s_TextData::results_cards.text);
    // Filled in whether or not the save failed; Open decides if the label shows.
    SetLabel(captionSaveFailed, s_TextData::results_saveFailed.text);
}

void s_Results::UpdateManaCaption()
{
    const s_Game* game = s_Game::instance.get();
    if (!game) return;
    SetLabel(captionMana_value,
             std::to_string(game->mana + game->manaCollected) + " / " + std::to_string(game->manaMax));
}

void s_Results::PlaceSmallCoin()
{
    platform::Transform* coin = smallCoinTr.get();
    const platform::TextLabel* line = captionCards_value.get();
    if (!coin || !line) return;
    const platform::Transform& at = line->transform();
    // The text width is scaled by the label's own scale before it is added to the label's
    // position. A width of 4 at scale 0.5 puts the coin 1.6 to the right of that position. The
    // caption must be set first, as its width decides the place.
    coin->SetLocalPosition(at.localPosition() + platform::Vector3{line->width() * at.localScale().x - 0.4f, 0.013f, 0});
}

void s_Results::UpdateButtonsVisibility()
{
    if (auto* button = buttonMap.get()) button->gameObject().SetActive(ResultsRoute::MapShown(facts));
    if (auto* button = buttonReplay.get()) button->SetDisabled(!ResultsRoute::ReplayEnabled(facts));
}

void s_Results::ApplyFadeIn(float iT)
{
    const float c = FadeInCurve(iT);
    if (auto* fader = alpha.get()) fader->SetAlpha(iT);
    // At a curve value of 1 the panel is 1.15 times its size at y 6; at 0 it has its own size at y
    // 1. The alpha follows iT itself, not the curve.
    if (auto* tr = panelTr.get()) {
        tr->SetLocalScale({1 + 0.15f * c, 1 + 0.15f * c, 1});
        tr->SetLocalPosition({0, kRestY + 5 * c, 0});
    }
    if (auto* shadow = shadowRend.get()) SetAlphaOf(*shadow, startShadow.a * iT);
}

platform::Routine s_Results::IOpen()
{
    co_await platform::RealSeconds{0.2f};
    PlaceSmallCoin();
    UpdateButtonsVisibility();
    for (auto* button : {buttonReplay.get(), buttonContinue.get()})
        if (button) button->gameObject().SetActive(true);
    // At 1.2 a second the drop takes about 0.83 seconds.
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + 1.2f * FrameTime());
        ApplyFadeIn(t);
        co_await platform::NextFrame{};
    }
    // Each star is awaited before the next starts. The clamp in Open keeps the index inside the
    // three stars, and an empty slot is passed over.
    for (int i = 0; i < givenStars; ++i)
        if (auto* star = stars[static_cast<std::size_t>(i)].get()) co_await IShowStar(*star);
    // Until now Close has turned every button away, so no closing can move the panel while this
    // routine still does.
    isAnimating = false;
    s_Common::inputIsBlocked = false;
}

platform::Routine s_Results::IShowStar(platform::SpriteRenderer& iStar)
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_results_star);
    SetAlphaOf(iStar, 0);
    iStar.gameObject().SetActive(true);
    // Read before the star is enlarged: it starts 2 units larger on each axis and shrinks back to
    // this size.
    const platform::Vector3 scale = iStar.transform().localScale();
    float speed = 7;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + FrameTime() * speed * 2);
        // After a quick first step the speed follows t from near 1 up to 7, so the star lands
        // fast. At 60 frames a second the first step brings t to about 0.23 and the speed to 2.4.
        speed = platform::Mathf::Lerp(1, 7, t);
        iStar.transform().SetLocalScale({scale.x + 2 * (1 - t), scale.y + 2 * (1 - t), 1});
        SetAlphaOf(iStar, t);
        co_await platform::NextFrame{};
    }
    if (platform::Transform* fx = iStar.transform().Find("Fx"))
        if (auto* burst = fx->gameObject().GetComponent<platform::ParticleSystem>()) burst->Emit(kStarParticles);
    // The panel gives a little under the star's weight.
    platform::Transform* tr = panelTr.get();
    speed = 7;
    for (float t = 0.15f; t < 1;) {
        t = std::min(1.0f, t + FrameTime() * speed * 2);
        // Slows the bump as t nears 1. The end value stays above 0 because a speed of 0 would
        // leave t short of 1 and the loop running.
        speed = 2 * platform::Mathf::SmoothStep(7, 0.2f, t);
        // The scale dips to 0.98 at t 0.5 and is back at about 1 by the end, the size the fade-in
        // left.
        const float bump = 1 - 0.02f * std::sin(3.14f * t);
        if (tr) tr->SetLocalScale({bump, bump, 1});
        co_await platform::NextFrame{};
    }
}

platform::Routine s_Results::iClose(std::function<void()> iCallback, bool iHideShadow)
{
    isAnimating = true;
    platform::Transform* tr = panelTr.get();
    const platform::Vector3 A = tr ? tr->position() : platform::Vector3{};
    const platform::Vector3 C{A.x, -10, A.z};
    // The middle point lies 2 above the start, so the panel lifts a little before it falls to y
    // -10.
    const platform::Vector3 B{(A.x + C.x) / 2, A.y + 2, 0};
    co_await platform::RealSeconds{0.2f};
    float speed = 1;
    for (float t = 0; t < 1;) {
        // The fall gathers speed from 1 towards 2, which brings it to its end in about 0.73
        // seconds.
        speed = std::min(2.0f, speed + FrameTime());
        t = std::min(1.0f, t + FrameTime() * speed);
        if (tr) tr->SetPosition(F::AS_BezierCurve(A, B, C, t));
        if (auto* fader = alpha.get()) fader->SetAlpha(1 - t);
        if (auto* shadow = shadowRend.get(); shadow && iHideShadow) SetAlphaOf(*shadow, startShadow.a * (1 - t));
        co_await platform::NextFrame{};
    }
    isAnimating = false;
    // The claim goes first, so that what the callback opens hears the player.
    if (auto* shown = panel.get()) shown->Close();
    iCallback();
    // A kept shadow stays over the screen change that follows; what the callback took down
    // goes only at the frame's end.
    if (iHideShadow) gameObject().SetActive(false);
}

void s_Results::Close(std::function<void()> iCallback, bool iHideShadow)
{
    if (isAnimating) return;
    // Raised here and not left to the routine alone, so a second press cannot start another
    // closing before the first has taken a step.
    isAnimating = true;
    StartRoutine(iClose(std::move(iCallback), iHideShadow));
}

void s_Results::Leave(TContinueTo iWhere)
{
    if (iWhere == TContinueTo::Level) {
        s_MusicAndAmbience::dontRestoreMusic = true;
        s_Game::NextLevel();
        return;
    }
    if (iWhere == TContinueTo::Building)
        if (auto* buildings = BuildingScreenLink::instance.get()) {
            buildings->Show();
            return;
        }
    platform::Runtime& runtime = platform::Runtime::Current();
    if (iWhere != TContinueTo::Building && runtime.HasScene(ScreenOf(iWhere))) {
        // Back to the menu slowly, to the map at the usual pace; the music fades out on the way.
        s_Fade::ChangeScene(ScreenOf(iWhere), iWhere == TContinueTo::Menu ? s_Const::fadeSlow : s_Const::fadeMiddle,
                            true);
        return;
    }
    // Until that screen exists the player waits on a stand-in that leads back to play.
    s_Placeholder::Show(runtime, iWhere);
}

void s_Results::Replay()
{
    if (!ResultsRoute::ReplayEnabled(facts)) return;
    Close(
        [] {
        // The level to load is set before the screen is recreated, so that the same level is there
        // to be read.
        if (const s_Level* level = s_Level::instance.get()) s_Game::loadLevel = level->level;
        s_MusicAndAmbience::dontRestoreMusic = true;
        s_Game::RecreateGameScreen();
        },
        true);
}

void s_Results::Continue()
{
    // Decided at the press and carried by value, so the way out and the choice to keep the shadow
    // rest on the same facts.
    const TContinueTo where = ResultsRoute::Continue(facts);
    // The closing runs on this panel, so it is there when its callback comes.
    Close([this, where] { Leave(where); }, !ResultsRoute::KeepsShadow(facts));
}

void s_Results::Map()
{
    // Once the campaign is over Map leads to the menu, as Continue does when no building waits.
    // The shadow stays in either case, since both are screen changes.
    const TContinueTo where = facts.exitToCredits ? TContinueTo::Menu : TContinueTo::Map;
    // The closing runs on this panel, so it is there when its callback comes.
    Close([this, where] { Leave(where); }, false);
}
