#include "table/results/s_Results.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/location/BuildingScreenLink.h"
#include "campaign/location/s_Location.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/TDifficulty.h"
#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
constexpr int kLastLevel = s_Common::maxLevel_ce;
constexpr int kLastLocation = s_Common::maxLocation_ce;

template <class V>
void Set(V& ioArray, int i, typename V::value_type value)
{
    if (i >= 0 && static_cast<std::size_t>(i) < ioArray.size()) ioArray[static_cast<std::size_t>(i)] = value;
}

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
    return iWhere == TContinueTo::Menu ? "MainMenu" : "Map";
}

struct Medal {
    std::string_view key;
    const txt_Text* text;
};
const std::array<Medal, 4> kMedals = {{{"results_medal_none", &s_TextData::results_medal_none},
                                       {"results_medal_bronze", &s_TextData::results_medal_bronze},
                                       {"results_medal_silver", &s_TextData::results_medal_silver},
                                       {"results_medal_gold", &s_TextData::results_medal_gold}}};
} // namespace

std::string_view s_Results::MedalKey(int iStars)
{
    return kMedals[static_cast<std::size_t>(std::clamp(iStars, 0, 3))].key;
}

int s_Results::CardBonus(float iMultiplier, int iCards)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(iMultiplier) * iCards));
}

void s_Results::Open(int iStars)
{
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
    s_Common::inputIsBlocked = true;
    game->updateInput = false;
    isAnimating = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_results_open);
    if (auto* spider = s_Spider::instance.get()) spider->Kill();
    if (auto* roots = s_Roots::instance.get()) roots->Kill();
    if (auto* mists = s_Mists::instance.get()) mists->Kill();
    if (auto* row = game->sWildCards.get()) row->SaveWildCardsToData();
    if (auto* table = game->sLevel.get()) table->FinishLevelCardsAnim();

    Book(*game, level->level);
    static_cast<void>(s_SaveData::SaveCurrentProfile()); // a failure is in the log; play goes on
    static_cast<void>(s_Statistics::BookLevel(s_Player::saveData.difficulty, level->GetLevelCardsLeft() == 0,
                                              game->cardsMatched, game->bestCombo));

    if (auto* gui = game->sGui.get()) gui->HideGui();
    const TDifficultyData* data = s_Player::CurrentData();
    facts.level = level->level;
    facts.location = s_Location::instance ? s_Location::instance->location : LocationOfLevel(level->level);
    const BuildingScreenLink* buildings = BuildingScreenLink::instance.get();
    facts.buildingPrice = buildings ? buildings->GetLowestBuildingPrice() : ResultsRoute::kEverythingBuilt;
    facts.mana = data ? data->mana : 0;
    facts.buildingsInFirstLocation = s_Player::ThisBuildingUpgradesWereMade(0);
    facts.exitToCredits = s_Player::exitToCredits;
    facts.thisIsLastOrPreviousLevel = game->thisIsLastOrPreviousLevel;
    FillCaptions(*game, level->level);

    gameObject().SetActive(true);
    for (const auto& star : stars)
        if (auto* label = star.get()) label->gameObject().SetActive(false);
    if (auto* button = buttonMap.get()) button->gameObject().SetActive(ResultsRoute::MapShown(facts));
    if (auto* button = buttonReplay.get()) button->SetDisabled(!ResultsRoute::ReplayEnabled(facts));
    if (auto* shown = panel.get()) shown->Open();
    s_Awards::CheckForNewAwards();
    StartRoutine(IShowStars());
}

void s_Results::Book(s_Game& iGame, int iLevel)
{
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) return;
    SaveData& profile = s_Player::saveData;
    if (iLevel == kLastLevel && profile.completedDifficulties &&
        !Get(*profile.completedDifficulties, profile.difficulty)) {
        if (!data->exitToCreditsWasMade && data->locationsCompleted && Get(*data->locationsCompleted, kLastLocation))
            s_Player::exitToCredits = true;
        Set(*profile.completedDifficulties, profile.difficulty, true);
    }
    if (data->completed && !Get(*data->completed, iLevel)) {
        if (iGame.manaCollected + iGame.mana >= iGame.manaMax) Set(*data->completed, iLevel, true);
        if (iLevel + 1 < s_Player::levelsCount) data->lastLevel = iLevel + 1;
    }
    if (data->levels && Get(*data->levels, iLevel) < givenStars + 1) Set(*data->levels, iLevel, givenStars + 1);

    int cards = iGame.cardsMatched;
    if (!IsDifficulty(profile.difficulty, TDifficulty::Relaxed))
        if (const s_Deck* deck = iGame.sDeck.get()) cards += deck->GetCardsLeft();
    cardBonus = CardBonus(iGame.multiplier, cards);
    SetLabel(captionCards_value,
             std::to_string(cards) + " x " + OneDecimal(iGame.multiplier) + " = " + std::to_string(cardBonus));
    data->money += cardBonus;
    data->coinsCollected += cardBonus;
    if (iLevel >= 40 && iGame.deckUsing < profile.minDeckUsing) profile.minDeckUsing = iGame.deckUsing;
}

void s_Results::FillCaptions(const s_Game& iGame, int iLevel)
{
    SetLabel(captionLevel, s_TextData::Format(s_TextData::results_level.text, std::to_string(iLevel + 1)));
    SetLabel(captionMedal, kMedals[static_cast<std::size_t>(givenStars)].text->text);
    SetLabel(captionCoins_title, s_TextData::results_coins.text);
    SetLabel(captionCoins_value,
             std::to_string(iGame.money + iGame.moneyCollected) + " / " + std::to_string(iGame.moneyMax));
    SetLabel(captionMana_title, s_TextData::results_mana.text);
    UpdateManaCaption();
    SetLabel(captionCards_title, s_TextData::results_cards.text);
}

void s_Results::UpdateManaCaption()
{
    const s_Game* game = s_Game::instance.get();
    if (!game) return;
    SetLabel(captionMana_value,
             std::to_string(game->mana + game->manaCollected) + " / " + std::to_string(game->manaMax));
}

platform::Routine s_Results::IShowStars()
{
    platform::Ref<s_Results> self(this);
    const auto open = [self] { return self && (!self->panel || self->panel->Shown() >= 1); };
    while (self && !open()) co_await platform::NextFrame{};
    for (int i = 0; self && i < givenStars; ++i) {
        auto* star = stars[static_cast<std::size_t>(i)].get();
        if (!star) continue;
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_results_star);
        star->gameObject().SetActive(true);
        const platform::Vector3 scale = star->transform().localScale();
        float speed = 7;
        for (float t = 0; t < 1;) {
            t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() * speed * 2);
            speed = 1 + 6 * t;
            star->transform().SetLocalScale({scale.x + 2 * (1 - t), scale.y + 2 * (1 - t), 1});
            platform::Color color = star->color();
            color.a = t;
            star->SetColor(color);
            co_await platform::NextFrame{};
            if (!self) co_return;
        }
    }
    if (!self) co_return;
    isAnimating = false;
    s_Common::inputIsBlocked = false;
}

void s_Results::Close(TContinueTo iWhere)
{
    if (isAnimating) return;
    isAnimating = true;
    s_Panel* shown = panel.get();
    if (!shown) {
        Leave(iWhere);
        return;
    }
    platform::Ref<s_Results> self(this);
    shown->onClosed.push_back([self, iWhere] {
        if (self) self->Leave(iWhere);
    });
    shown->Close();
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
    if (!ResultsRoute::ReplayEnabled(facts) || isAnimating) return;
    isAnimating = true;
    auto again = [] {
        if (const s_Level* level = s_Level::instance.get()) s_Game::loadLevel = level->level;
        s_MusicAndAmbience::dontRestoreMusic = true;
        s_Game::RecreateGameScreen();
    };
    if (s_Panel* shown = panel.get()) {
        shown->onClosed.push_back(again);
        shown->Close();
    } else {
        again();
    }
}

void s_Results::Continue()
{
    Close(ResultsRoute::Continue(facts));
}

void s_Results::Map()
{
    Close(facts.exitToCredits ? TContinueTo::Menu : TContinueTo::Map);
}
