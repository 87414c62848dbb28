#pragma once

#include "core/TUpgrade.h"
#include "platform/math/Vector.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "table/game/TEventName.h"

#include <cstdint>

namespace platform {
class BoxCollider2D;
class GameObject;
class Transform;
} // namespace platform
class s_Alpha;
class s_Card;
class s_ComboText;
class s_Deck;
class s_Gui;
class s_Level;
class s_Results;
class s_Undo;
class s_WildCards;

// The controller of the game screen of one level: it loads and deals the level, routes the
// pointer to the cards, the deck, the buttons and the level-wide obstacles every frame, decides
// what may be played, counts combos into the coin multiplier, runs the move timer of the timed
// difficulty and ends the level when the table is cleared.
class s_Game : public platform::Component {
public:
    // The next game screen loads level loadLevel of location loadLocation when it is created.
    static inline bool doLoad = false;
    static inline std::int32_t loadLevel = 0;
    static inline std::int32_t loadLocation = 0;
    // The location screen opens on its building screen; the game screen waits inactive.
    static inline bool buildingMode = false;
    static inline platform::Ref<s_Game> instance;

    platform::Ref<s_Level> sLevel;
    platform::Ref<s_Deck> sDeck;
    platform::Ref<platform::Transform> shuffleTr;
    platform::Ref<s_Alpha> shuffleAlpha;
    platform::Ref<s_WildCards> sWildCards;
    platform::Ref<s_Gui> sGui;
    platform::Ref<s_Undo> sUndo;
    platform::Ref<s_Results> sResults;
    platform::Ref<s_ComboText> sComboText;
    // Shows the combo word beside the combo count.
    platform::Ref<platform::TextLabel> comboCaption;
    platform::Ref<platform::Transform> invisibleDeckTr;

    std::int32_t undosLeft = 1;
    // Off while a shuffle runs and once the level is ending.
    bool updateInput = true;
    platform::Vector2 mPos;
    std::int32_t money = 0;
    std::int32_t moneyMax = 0;
    std::int32_t moneyCollected = 0;
    std::int32_t mana = 0;
    std::int32_t manaMax = 0;
    std::int32_t manaCollected = 0;
    std::int32_t cardsMatched = 0;
    float multiplier = 1;
    // Table cards matched since the last deck turn, and the most of this level.
    std::int32_t combo = 0;
    std::int32_t bestCombo = 0;
    std::int32_t deckUsing = 0;
    // Coins and mana bottles on their way to the panel.
    std::int32_t flyingResources = 0;
    std::int32_t undosAnimCount = 0;
    // The level is the furthest open level or the one before it.
    bool thisIsLastOrPreviousLevel = false;

    // A new game screen for the level asked for, in place of the current one.
    static void RecreateGameScreen();
    static void NextLevel();
    // Loads the level and prepares the play; runs on creation, or when the dialogue that came
    // first has ended.
    void AwakeAction();

    // Every action of the player on the table first gives the move its full time again.
    static void ResetMoveTimer();
    // The player has acted on the table, by pointer or keys: the timed difficulty's move timer
    // runs from now on.
    void MoveWasMade();
    // A table card started its match, or a hammer was clicked: the combo grows, and the best
    // combo of the profile follows it.
    void RaiseCombo();
    // The combo count in the panel.
    void ShowCombo();
    // The running combo ends unpaid (a hint's price).
    void DropCombo();

    // May table card a be played on target b.
    static bool CompareCards(const s_Card* a, const s_Card* b);
    static bool CompareCardsNum(int levCard, int deckCard);

    void AddMoney(int iCount);
    void AddMana(int iCount);
    void CheckForFinishGame();
    void CheckForCombo(TEventName iEvent);
    void ShowSomeCards(int iCount);
    void CreateWildCards(int iCount);
    void CreateJokerCards(int iCount);
    void GenerateRandomWildCard();
    void GenerateRandomJokerCard();
    // Every deal animation calls this as it lands; the last one gives the table to the player.
    void DecreaseStartAnimCardsCount();
    // A plain card of that suit left the table: shields of the suit fall, its bonus charges.
    void ProgressSuit(int iSuit);
    // The shuffle bonus: the free cards gather, swap their values and spread out again.
    void Shuffle();
    // The number of deck cards left, in the panel.
    void ShowCardsLeft(int iCount);

    // A click on the deck: turns its last card over; false when there is none or the deck or
    // the tutorial refuses now.
    bool DeckClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // What the dialogues and messages need of the game screen, lent to them as it is made.
    static void LendToDialogsAndMessages();
    // What the tutorial needs of the table: its level, the things its steps point at, the cards.
    static void LendToTutorial();
    void UpdateInput();
    void UpdateMoveTimer();
    // Runs one frame of input against the hit areas; false when the frame's input stopped
    // before the end of the loop.
    bool RouteHits();
    void CashCombo(int iCombo);
    void MakeWild(int iCount, bool iJoker);
    void GenerateRandom(TUpgrade iUpgrade, void (s_Game::*iCreate)(int));
    platform::Routine IMoveTimerStep();
    platform::Routine IShuffle();

    bool decTime = true;
    bool moveWasDone = false;
    std::vector<platform::BoxCollider2D*> hits;
};
