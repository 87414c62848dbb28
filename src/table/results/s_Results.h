#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "table/results/ResultsRoute.h"

#include <array>
#include <string_view>

class s_Button;
class s_Game;
class s_Panel;

// The panel that ends a level. Open books the outcome into the profile (stars, completion,
// the card bonus, the end of the campaign) and saves it before anything shows; then the panel
// opens with the level, medal, coins, mana and card-bonus lines, the stars fly in one by one,
// and Replay, Continue and Map lead on. It opens once per level.
class s_Results : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> captionLevel, captionMedal, captionCoins_title, captionCoins_value,
        captionMana_title, captionMana_value, captionCards_title, captionCards_value;
    std::array<platform::Ref<platform::TextLabel>, 3> stars;
    platform::Ref<s_Button> buttonReplay, buttonContinue, buttonMap;

    // Open has run in this level.
    bool isOpen = false;
    // The stars Open was given, 0..3.
    int givenStars = 0;
    // Coins the cards gave at the end.
    int cardBonus = 0;
    // The opening sequence or a closing runs; the buttons wait.
    bool isAnimating = false;
    // What Continue and the buttons decide by, taken when the results open.
    ResultsRoute::Facts facts;

    void Open(int iStars);
    // The mana line, rewritten when mana arrives while the panel is open.
    void UpdateManaCaption();
    void Replay();
    void Continue();
    void Map();

    // Multiplier times cards, halves to the even neighbour (10.5 gives 10).
    static int CardBonus(float iMultiplier, int iCards);
    // The text key of the medal for that many stars ("results_medal_gold" for 3).
    static std::string_view MedalKey(int iStars);

private:
    void Book(s_Game& iGame, int iLevel);
    void FillCaptions(const s_Game& iGame, int iLevel);
    void Leave(TContinueTo iWhere);
    void Close(TContinueTo iWhere);
    platform::Routine IShowStars();
};
