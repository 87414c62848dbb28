#pragma once

// What the player did, as the tutorial gate is asked about it or told of it.
enum class TTutorialAction {
    Click = 0,
    ButtonClick = 1,
    CardClick = 2,
    BuyUpgrade = 3,
    MapOpen = 4,
    MapClick = 5,
    DeckClick = 6,
    WaitForMatchCard = 7,
    WaitForTurnDeckCard = 8,
    WaitForManaCollect = 9,
    WaitForShopOpen = 10,
    WaitForShopClose = 11,
    WaitForChainLightningAttack = 12,
    WaitForWildCardMatched = 13,
    WaitForWildCardOpened = 14,
    WildCardClick = 15,
    WaitForCardUnlock = 16,
    WaitForSpiderMatched = 17,
    SpiderClick = 18,
    RootsClick = 19,
    WaitForSplinterAnimFinished = 20,
    MistClick = 21,
    WaitForUnMist = 22,
    WaitForWildShopOpen = 23,
};
