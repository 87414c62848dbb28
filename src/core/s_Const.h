#pragma once

// One block per subsystem in play order, tables last; speeds are per second, positions world units.

#include <array>
#include <string_view>

#include "core/TUpgrade.h"
#include "platform/math/Vector.h"

class s_Const {
public:
    s_Const() = delete;

    // --- Cards ---
    // Flips per second of a card turning over (a flip lasts 0.4 s).
    inline static constexpr float cardRotateSpeed = 2.5f;
    // Rise per second of the hover highlight, on top of its fall-back speed.
    inline static constexpr float cardLightOnSpeed = 5;
    // Fall per second of the hover highlight once the pointer has left.
    inline static constexpr float cardLightOutSpeed = 2;
    // Rise per second of a wild-row card lifted by the pointer.
    inline static constexpr float wildCard_OnOverSpeed = 5;
    // How far a hovered wild-row card lifts.
    inline static constexpr float wildCard_offset = 0.6f;
    // Pictures the table card has for each obstacle counter: planks, ropes, locks, and wall
    // strengths. A level asking for more is invalid, as nothing would show or be taken off.
    inline static constexpr int maxPlanks = 3;
    inline static constexpr int maxRopes = 3;
    inline static constexpr int maxLocks = 3;
    inline static constexpr int maxWall = 5;
    // Pictures of a spider's web, a root piece and a mist's cloud that a level may name.
    inline static constexpr int webPictures = 3;
    inline static constexpr int rootPictures = 3;
    inline static constexpr int cloudPictures = 3;

    // --- Deal and end of a level ---
    // Coins paid by each coin a table card carries.
    inline static constexpr int bonusCoins = 75;
    // Speed of a table card flying in during the deal.
    inline static constexpr float startAnimCardSpeed = 5;
    // Seconds over which the table cards' deal starts are spread.
    inline static constexpr float startAnimCardDelay = 1.4f;
    // Where table cards fly in from during the deal.
    inline static constexpr platform::Vector3 startAnimStartPosForLevelCards{0, 7, 0};
    // Speed of the cards left on the table falling away when the level ends.
    inline static constexpr float finishAnimCardSpeed = 0.8f;

    // --- Deck and wild-card row ---
    // Speed of a deck card flying in during the deal.
    inline static constexpr float startAnimDeckCardSpeed = 4.5f;
    // Seconds over which the deck cards' deal starts are spread.
    inline static constexpr float startAnimDeckCardDelay = 1;
    // Where deck cards fly in from during the deal.
    inline static constexpr platform::Vector3 startAnimStartPosForDeckCards{-11, -2, 0};
    // Most cards the wild-card row holds.
    inline static constexpr int wildCardsMax = 7;

    // --- Play ---
    // Combo length from which a combo counts and raises the coin multiplier.
    inline static constexpr int comboStartsAt = 5;
    // Seconds for one move on the timed difficulty; every move resets the timer to it.
    inline static constexpr int moveTime = 8;
    // Speed of a matched table card flying to the open pile.
    inline static constexpr float matchLevelCardSpeed = 3.5f;
    // Peak swell of a card's scale mid-flight to the open pile (and back, on undo).
    inline static constexpr float matchLevelCardScale = 0.1f;
    // Speed of a deck card turning onto the open pile.
    inline static constexpr float openFromDeckSpeed = 5;
    // Peak lift of a deck card mid-turn onto the open pile.
    inline static constexpr float openFromDeckOffset = 0.25f;

    // --- Coins and mana ---
    // Speed of a coin flying to the coin counter.
    inline static constexpr float coinCollectSpeed = 1.5f;
    // Peak swell of a coin's scale mid-flight.
    inline static constexpr float coinCollectScale = 0.5f;
    // Spin of a coin in flight, degrees per second.
    inline static constexpr float coinCollectRotateSpeed = 50;
    // Speed of a mana bottle flying to the mana counter.
    inline static constexpr float manaCollectSpeed = 1.5f;
    // Peak swell of a mana bottle's scale mid-flight.
    inline static constexpr float manaCollectScale = 0.5f;

    // --- Game interface ---
    // How fast the coin counter rolls towards the purse, per coin still to show.
    inline static constexpr float guiMoneySpeed = 5;

    // --- Screen fades ---
    // Slow screen fade, used on the way back to the main menu.
    inline static constexpr float fadeSlow = 1.5f;
    // Usual screen fade (half a second), to the map and into a location.
    inline static constexpr float fadeMiddle = 2;

    // --- Building screen ---
    // Progress per second of a building rising.
    inline static constexpr float buildEffect_speed = 0.5f;
    // Progress per second of a building burning away.
    inline static constexpr float burnEffect_speed = 0.25f;
    // Progress per second of a building burning away with the front running the other way.
    inline static constexpr float burnInvertedEffect_speed = 0.25f;

    // --- Shop ---
    // Coins for a wild card, before the wild card price upgrade is added.
    inline static constexpr int wildCardPrice = 300;
    // Coins for a joker, before the wild card price upgrade is added.
    inline static constexpr int jokerCardPrice = 600;

    // --- Awards ---
    // Where the new-award notice appears.
    inline static constexpr platform::Vector3 newAwardPosition{0, 4, 0};

    // --- Menus ---
    // Card backs the player can choose from (the profile's backKind is one of them).
    inline static constexpr int backsCount = 5;
    // Speeds of the menu panels opening and closing, per second.
    inline static constexpr float panelSpeedFast = 1.5f;
    inline static constexpr float panelSpeedSlow = 1.2f;

    // --- Widgets ---
    // Fall per second of a button's light.
    inline static constexpr float buttonsFadeOutSpeed = 2;

    // --- Audio ---
    // Music and ambience fade-in, fraction of full volume per second.
    inline static constexpr float audioFadeInSpeed = 0.25f;
    // Music and ambience fade-out, fraction of full volume per second.
    inline static constexpr float audioFadeOutSpeed = 0.25f;
    // Faster music fade-out when the soundtrack player takes over.
    inline static constexpr float audioFadeOutForOstSpeed = 0.75f;

    // --- Extras ---
    // Name of the game's folder in the user's documents folder.
    inline static constexpr std::string_view extrasDir = "/Velmoria";

    // --- Tables ---
    using Pips = std::array<platform::Vector2, 10>;

    // Pip layout of the number cards: row number - 2, column pip index. Only numbers 2..10 show
    // pips, so the picture cards' rows stay zero.
    inline static constexpr std::array<Pips, 13> cardsSuitsPos{{
        /* 2 */ {{{0, 1}, {0, -1}}},
        /* 3 */ {{{0, 1}, {0, 0}, {0, -1}}},
        /* 4 */ {{{-0.55f, 0.8f}, {0.55f, 0.8f}, {-0.55f, -0.8f}, {0.55f, -0.8f}}},
        /* 5 */ {{{-0.55f, 0.8f}, {0.55f, 0.8f}, {-0.55f, -0.8f}, {0.55f, -0.8f}, {0, 0}}},
        /* 6 */ {{{-0.55f, 1}, {0.55f, 1}, {-0.55f, 0}, {0.55f, 0}, {-0.55f, -1}, {0.55f, -1}}},
        /* 7 */ {{{-0.55f, 1}, {0.55f, 1}, {-0.55f, 0}, {0.55f, 0}, {-0.55f, -1}, {0.55f, -1}, {0, 0.55f}}},
        /* 8 */
        {{{-0.55f, 1.3f},
          {0.55f, 1.3f},
          {-0.55f, 0.4f},
          {0.55f, 0.4f},
          {-0.55f, -0.4f},
          {0.55f, -0.4f},
          {-0.55f, -1.3f},
          {0.55f, -1.3f}}},
        /* 9 */
        {{{-0.55f, 1.3f},
          {0.55f, 1.3f},
          {-0.55f, 0.4f},
          {0.55f, 0.4f},
          {-0.55f, -0.4f},
          {0.55f, -0.4f},
          {-0.55f, -1.3f},
          {0.55f, -1.3f},
          {0, 0.8f}}},
        /* 10 */
        {{{-0.55f, 1.3f},
          {0.55f, 1.3f},
          {-0.55f, 0.4f},
          {0.55f, 0.4f},
          {-0.55f, -0.4f},
          {0.55f, -0.4f},
          {-0.55f, -1.3f},
          {0.55f, -1.3f},
          {0, 0.8f},
          {0, -0.8f}}},
        /* J */ {},
        /* Q */ {},
        /* K */ {},
        /* A */ {},
    }};

    // Shop upgrades: row the upgrade kind in the order of TUpgrade, column its bought level 0..4
    // (column 0 is in force before anything is bought).
    inline static constexpr std::array<std::array<float, 5>, kUpgradesCount> upgrades{{
        {0, 2, 4, 6, 8},
        {1, 2, 3, 4, 5},
        {3, 15, 20, 25, 0},
        // 150 at level 2 is deliberate: 150 x 2 beats every roll of 0..99.
        {1, 10, 150, 20, 0},
        {0, 1, 2, 0, 0},
        {0, 0, 0, 0, 0},
        {1, 1, 2, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0.092f, 0.1f, 0.115f, 0, 0},
        {0, 3, 5, 7, 9},
        {50, 0, -50, 0, 0},
    }};
};
