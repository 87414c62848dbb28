#pragma once

// What a step points at and, for clicks, expects. The screen that holds the thing finds it when
// the step becomes current, so a step follows whatever the level lays out.
enum class TTutorialTarget {
    None,
    // Table cards: the first free card that can be played on the open card, the first free tool
    // card, the first free card carrying an obstacle, the first free iced card,
    // the first free fire card. Tools played like any card (axe, scissors) must fit the open card.
    PlayableCard,
    ToolCard,
    ObstacleCard,
    FrozenCard,
    FireCard,
    // The deck's last card, the first card of the wild-card row.
    Deck,
    WildCard,
    Joker,
    // The level-wide obstacles.
    Spider,
    Roots,
    Mist,
    // The game panel's buttons.
    ShopButton,
    ClubsBonusButton,
    // The shop's buttons: the chain lightning's buy button, the close button of the upgrade page
    // and the switch to the page of wild cards.
    ChainLightningBuyButton,
    ShopCloseButton,
    ShopCardsPageButton,
    // The map's first level, the building screen's first build button.
    MapFirstLevel,
    BuildButton,
};
