#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "table/results/ResultsRoute.h"

#include <array>
#include <functional>
#include <string_view>

class s_Alpha;
class s_Button;
class s_Game;
class s_Panel;

// The panel that ends a level. Open books the outcome into the profile (stars, completion,
// the card bonus, the end of the campaign) and saves it before anything shows; then the panel
// drops in from above with the level, medal, coins, mana and card-bonus lines, the stars fly
// in one by one, and Replay, Continue and Map lead on; a button lets the panel fall away
// before it leads there. It opens once per level. The shared panel holds the input claim, the
// place on the panel stack and the keyboard focus; the motion is this panel's own.
class s_Results : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    // Fades the panel (not its shadow) as one.
    platform::Ref<s_Alpha> alpha;
    platform::Ref<platform::SpriteRenderer> shadowRend;
    platform::Ref<platform::Transform> panelTr;
    platform::Ref<platform::TextLabel> captionLevel, captionMedal, captionCoins_title, captionCoins_value,
        captionMana_title, captionMana_value, captionCards_title, captionCards_value;
    // Shown when the profile could not be written: the level's progress is lost on quitting.
    platform::Ref<platform::TextLabel> captionSaveFailed;
    // The small coin right after the card-bonus line.
    platform::Ref<platform::Transform> smallCoinTr;
    // Left to right; each may carry a child "Fx" with the burst of its landing.
    std::array<platform::Ref<platform::SpriteRenderer>, 3> stars;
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
    // Saving the profile at the results failed.
    bool saveFailed = false;

    // The panel's place at rest, in its parent; it drops in from 5 units above.
    static constexpr float kRestY = 1;
    // Particles each landing star bursts into.
    static constexpr int kStarParticles = 150;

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
    void PlaceSmallCoin();
    // Map hides while a building waits to be built; Replay is off once the campaign is over.
    void UpdateButtonsVisibility();
    // The fade-in at t (0..1) with c the shared curve 7 at t.
    void ApplyFadeIn(float iT);
    void Leave(TContinueTo iWhere);
    void Close(std::function<void()> iCallback, bool iHideShadow);
    platform::Routine IOpen();
    platform::Routine IShowStar(platform::SpriteRenderer& iStar);
    platform::Routine iClose(std::function<void()> iCallback, bool iHideShadow);

    // The shadow's colour as set up; the fades scale its alpha.
    platform::Color startShadow;
};
