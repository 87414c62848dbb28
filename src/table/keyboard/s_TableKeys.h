#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class BoxCollider2D;
class GameObject;
} // namespace platform
class s_Button;
class s_LevelCard;

// Plays the table without a pointer. The arrow keys move a highlight by position over what a
// click could reach now: the free table cards, the wild row, the deck and the panel's undo
// button; Enter or Space plays the highlighted one through the path a click takes, D turns the
// deck, U or Ctrl+Z undoes, H hints: the highlight goes to a card that can be played on the open
// card now (a free table card, else a wild card of the row), which wiggles, or else to the deck;
// on the normal and timed difficulties a hint ends the running combo. The highlight shows from
// the first arrow key (or hint) until the next click and follows the table: when what it marks
// can no longer be clicked it moves to the nearest thing that can.
class s_TableKeys : public platform::Component {
public:
    // The soft ring drawn round the highlighted thing, sized to it.
    platform::Ref<platform::GameObject> ring;

    // What the highlight marks; null (or false) for the other kinds and while it is hidden.
    s_LevelCard* HighlightedCard() const;
    bool DeckHighlighted() const;
    s_Button* HighlightedButton() const;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Kind { Card, Deck, Button };
    struct Spot {
        Kind kind = Kind::Card;
        // The card (also the deck's last card for the deck) or the button.
        platform::Ref<s_LevelCard> card;
        platform::Ref<s_Button> button;
        platform::Vector2 centre;
        platform::Vector2 size;
    };

    std::vector<Spot> Gather() const;
    // Keeps the highlight on a spot that is still there, else the nearest; false when none is.
    bool Follow(const std::vector<Spot>& spots);
    void Move(const std::vector<Spot>& spots, platform::Vector2 direction);
    void Play();
    void Hint(const std::vector<Spot>& spots);
    void PressUndo() const;
    void ShowRing();

    bool shown = false;
    Spot current;
};
