#pragma once

#include "campaign/tutorial/TTutorialName.h"
#include "campaign/tutorial/TTutorialTarget.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <optional>

// A thing a step points at: the object a click must reach (a card, a button; none for the deck
// and the level-wide obstacles, whose clicks are told apart by their action) and where it lies.
struct TTutorialThing {
    platform::Ref<platform::Object> object;
    platform::Vector3 at{};
    // A table card's place, or a row card's number.
    int groupIndex = -1;
    int indexInGroup = -1;
    int wildNumber = -1;
};

// What a clicked card is, as the gate needs it.
struct TTutorialCard {
    int groupIndex = -1;
    int indexInGroup = -1;
    bool inWildRow = false;
    int number = 0;
};

// The tutorial sits below the screens it guides; each screen lends it what it needs of them
// when it is made, and every hook tests its screen for absence:
//   level       the level on the table, none off the table and while the building screen shows
//   buildingDue the first building's tutorial is due: location 0's building screen shows, was
//               not opened from the map, and nothing stands there yet
//   onMap       the map is the screen shown
//   card        the facts of a clicked card
//   table, map, building   per screen: find, the thing a target names there (none when it has
//               none now), and owner, whose input reaches the skip button (null off that screen)
//   skipButton  makes the skip button below parent, owned by owner, running onClick
struct TutorialHooks {
    struct Screen {
        std::function<std::optional<TTutorialThing>(TTutorialTarget)> find;
        std::function<platform::GameObject*(TTutorialName)> owner;
    };
    std::function<std::optional<int>()> level;
    std::function<bool()> buildingDue;
    std::function<bool()> onMap;
    std::function<std::optional<TTutorialCard>(const platform::Object*)> card;
    Screen table, map, building;
    std::function<void(platform::GameObject& parent, platform::GameObject& owner, std::function<void()> onClick)>
        skipButton;
};
