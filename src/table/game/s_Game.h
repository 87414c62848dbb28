#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>

class s_Level;
class s_Deck;
class s_WildCards;

// The controller of the game screen: it loads the level it was asked for and holds the
// table's parts. It publishes itself in `instance` when the screen object is created.
class s_Game : public platform::Component {
public:
    static inline platform::Ref<s_Game> instance;
    // The next game screen loads level loadLevel of location loadLocation when it is created.
    static inline bool doLoad = false;
    static inline std::int32_t loadLevel = 0;
    static inline std::int32_t loadLocation = 0;

    platform::Ref<s_Level> sLevel;
    platform::Ref<s_Deck> sDeck;
    platform::Ref<s_WildCards> sWildCards;
    // The interface's count of cards left in the deck.
    platform::Ref<platform::TextLabel> cardsLeftCaption;

    std::int32_t moneyMax = 0;
    std::int32_t moneyCollected = 0;
    std::int32_t manaMax = 0;
    std::int32_t manaCollected = 0;

    // Loads the requested level; runs when the screen object is created.
    void AwakeAction();
    // Every deal animation calls this as it lands; the last one gives the table to the player.
    void DecreaseStartAnimCardsCount();
    void ShowCardsLeft(int iCount);

protected:
    void Awake() override;
};
