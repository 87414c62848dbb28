/*
 * Turns key presses into the clicks a pointer could make on the table. While input is allowed,
 * Update handles undo and the deck key first, gathers what can be reached now, then lets arrows,
 * hint and play keys act on the highlight, and draws the ring last. The highlight is a copied Spot
 * in current, which counts only while shown is true. Since cards and buttons can move or vanish
 * between frames, Follow matches that copy against a fresh list before it is used.
 */
#include "table/keyboard/s_TableKeys.h"

#include "core/TDifficulty.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Input;
using platform::Key;
using platform::Vector2;

namespace {
// The ring's art is a card's size; it is scaled to whatever it marks.
constexpr Vector2 kCardSize{1.6f, 2.24f};
// Sideways distance counts this much more than distance along the arrow, so the arrow picks
// what lies in its line before what is merely near.
constexpr float kSidewaysWeight = 2;

// The world rectangle of a hit area as its centre and size.
bool Area(const platform::BoxCollider2D* area, Vector2& centre, Vector2& size)
{
    if (!area) return false;
    const auto corners = area->WorldCorners();
    // Growing from the first corner gives the upright box round all of them, so a tilted card
    // yields an area wider or taller than the card itself.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    centre = (low + high) * 0.5f;
    size = high - low;
    return true;
}

bool Shown(const platform::Component& component)
{
    return component.gameObject().activeInHierarchy();
}
} // namespace

void s_TableKeys::Awake()
{
    // Acts on keys: needs frames only when input brings them.
    KeepAwake(false);
    if (auto* drawn = ring.get()) drawn->SetActive(false);
}

s_LevelCard* s_TableKeys::HighlightedCard() const
{
    // current keeps its last spot after the highlight is hidden, so shown has to be tested as well
    // as the kind.
    return shown && current.kind == Kind::Card ? current.card.get() : nullptr;
}

bool s_TableKeys::DeckHighlighted() const
{
    return shown && current.kind == Kind::Deck;
}

s_Button* s_TableKeys::HighlightedButton() const
{
    return shown && current.kind == Kind::Button ? current.button.get() : nullptr;
}

std::vector<s_TableKeys::Spot> s_TableKeys::Gather() const
{
    std::vector<Spot> spots;
    // A card without a collider gives no area and is left out, so each gathered spot has a centre
    // and size to steer by.
    const auto addCard = [&](s_LevelCard* card, Kind kind) {
        Spot spot{kind, card, {}, {}, {}};
        if (Area(card->collide.get(), spot.centre, spot.size)) spots.push_back(spot);
    };
    // The order of gathering matters: table cards, wild row, deck, undo. The first arrow key takes
    // the front of the list, and Hint takes the first card that fits.
    if (const s_Level* level = Table::Level())
        for (s_LevelCard* card : level->GetClickableCards()) addCard(card, Kind::Card);
    if (const s_WildCards* row = Table::Row())
        for (const auto& ref : row->GetWildCards())
            if (s_LevelCard* card = ref.get(); card && Shown(*card) && card->Clickable()) addCard(card, Kind::Card);
    // The spot holds the deck's last card for its hit area, but its kind is Deck, so playing it
    // goes to DeckClick and not to the card's own OnClick.
    if (const s_Deck* deck = Table::Deck())
        if (s_LevelCard* last = deck->GetLastDeckCard()) addCard(last, Kind::Deck);
    if (const s_Gui* gui = Table::Gui())
        if (s_Button* undo = gui->undoButton.get(); undo && undo->CanFocus()) {
            Spot spot{Kind::Button, {}, undo, {}, {}};
            if (Area(undo->box2d.get(), spot.centre, spot.size)) spots.push_back(spot);
        }
    return spots;
}

bool s_TableKeys::Follow(const std::vector<Spot>& spots)
{
    // Leaves current untouched, and keeps min_element below from being dereferenced on an empty
    // list.
    if (spots.empty()) return false;
    // The deck keeps the highlight whichever card lies on top of it now; a card or button that
    // is gone matches nothing.
    const auto same = [&](const Spot& s) {
        switch (current.kind) {
        case Kind::Card: return s.kind == Kind::Card && current.card && s.card.get() == current.card.get();
        case Kind::Deck: return s.kind == Kind::Deck;
        case Kind::Button: return s.kind == Kind::Button && current.button && s.button.get() == current.button.get();
        }
        return false;
    };
    if (const auto kept = std::find_if(spots.begin(), spots.end(), same); kept != spots.end()) {
        // Copied even though it marks the same thing, because the centre and size may have changed
        // since the last pass.
        current = *kept;
        return true;
    }
    // The old spot is gone, but its last known centre still serves as the point to measure from.
    const Vector2 from = current.centre;
    const auto distance = [&](const Spot& s) { return (s.centre - from).Magnitude(); };
    current = *std::min_element(spots.begin(), spots.end(),
                                [&](const Spot& a, const Spot& b) { return distance(a) < distance(b); });
    return true;
}

void s_TableKeys::Move(const std::vector<Spot>& spots, Vector2 direction)
{
    float best = std::numeric_limits<float>::max();
    for (const Spot& spot : spots) {
        const Vector2 way = spot.centre - current.centre;
        const float along = way.x * direction.x + way.y * direction.y;
        if (along <= 0.01f) continue;
        // The second term is the sideways offset from a unit arrow. For Right, an offset of (1, 1)
        // scores 1 + 2 * 1 = 3, while (2.5, 0) scores 2.5 although it is farther off.
        const float score = along + kSidewaysWeight * std::abs(way.x * direction.y - way.y * direction.x);
        if (score < best) {
            best = score;
            current = spot;
        }
    }
}

void s_TableKeys::Play()
{
    // The game is told of the move before the click acts, in the same order as the D key in
    // Update.
    if (s_Game* game = Table::Game()) game->MoveWasMade();
    switch (current.kind) {
    case Kind::Card:
        if (s_LevelCard* card = current.card.get()) card->OnClick();
        return;
    case Kind::Deck:
        if (s_Game* game = Table::Game()) game->DeckClick();
        return;
    case Kind::Button:
        if (s_Button* button = current.button.get()) button->Press();
        return;
    }
}

void s_TableKeys::Hint(const std::vector<Spot>& spots)
{
    const s_Deck* deck = Table::Deck();
    // With no deck or no open card, target is null and nothing counts as playable, not even a wild
    // card; the hint then falls through to the deck if that can be reached.
    const s_LevelCard* target = deck ? deck->GetTopCard() : nullptr;
    const auto playable = [&](const Spot& spot) {
        s_LevelCard* card = spot.card.get();
        if (spot.kind != Kind::Card || !card || !target) return false;
        // A wild card needs no comparison with the open card. Other kinds must be Default,
        // available and a match, so special cards are never hinted.
        if (card->cardInfo.kind == TCardKind::Wild) return true;
        return card->cardInfo.kind == TCardKind::Default && card->isAvaliable(false) &&
               s_Game::CompareCards(card, target);
    };
    // Table cards come before the row's in the spots, so a wild card is offered only when no
    // table card fits.
    auto found = std::find_if(spots.begin(), spots.end(), playable);
    if (found == spots.end())
        found = std::find_if(spots.begin(), spots.end(), [](const Spot& spot) { return spot.kind == Kind::Deck; });
    // Nothing to point at: the highlight stays as it was and the combo is not dropped.
    if (found == spots.end()) return;
    current = *found;
    shown = true;
    // The wiggle runs as a routine on the card itself, not on this component; a hint that lands on
    // the deck has none.
    if (s_LevelCard* card = current.kind == Kind::Card ? current.card.get() : nullptr)
        card->StartRoutine(card->ISkipedAnim(true));
    if (s_Game* game = Table::Game(); game && !IsDifficulty(s_Player::saveData.difficulty, TDifficulty::Relaxed))
        game->DropCombo();
}

void s_TableKeys::PressUndo() const
{
    const s_Gui* gui = Table::Gui();
    // Tests CanFocus again, since this key acts before Gather and whether or not the undo button
    // is highlighted.
    if (s_Button* undo = gui ? gui->undoButton.get() : nullptr; undo && undo->CanFocus()) undo->Press();
}

void s_TableKeys::ShowRing()
{
    platform::GameObject* drawn = ring.get();
    if (!drawn) return;
    drawn->SetActive(shown);
    if (!shown) return;
    drawn->transform().SetPosition({current.centre.x, current.centre.y, 0});
    // An area of 3.2 by 1.12 gives a scale of 2 across and 0.5 up, so the ring stretches to fit
    // each kind of spot.
    drawn->transform().SetLocalScale({current.size.x / kCardSize.x, current.size.y / kCardSize.y, 1});
}

void s_TableKeys::Update()
{
    s_Game* game = Table::Game();
    // Only the ring is hidden here. shown and current are kept, so the highlight can return when
    // input is allowed again.
    if (s_Common::inputIsBlocked || !game || !game->updateInput) {
        if (auto* drawn = ring.get()) drawn->SetActive(false);
        return;
    }
    if (Input::GetMouseButtonDown(platform::MouseButton::Primary)) shown = false;
    const bool control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    if (Input::GetKeyDown(Key::U) || (control && Input::GetKeyDown(Key::Z))) PressUndo();
    if (Input::GetKeyDown(Key::D)) {
        game->MoveWasMade();
        game->DeckClick();
    }

    // Gathered after undo and the deck key have acted, so the keys below work from the table as
    // those calls left it.
    const std::vector<Spot> spots = Gather();
    const struct {
        Key key;
        Vector2 direction;
    } arrows[] = {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    for (const auto& arrow : arrows) {
        if (!Input::GetKeyDown(arrow.key)) continue;
        // Follow comes first so that the arrow starts from a spot that is still in the list.
        if (shown && Follow(spots)) Move(spots, arrow.direction);
        else if (!spots.empty()) {
            // The first arrow shows the highlight on the first thing the table offers.
            current = spots.front();
            shown = true;
        }
    }
    if (Input::GetKeyDown(Key::H)) Hint(spots);
    // Needed without any arrow key too: the marked thing may have gone, and with no spots left the
    // highlight turns off.
    if (shown) shown = Follow(spots);
    if (shown &&
        (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter) || Input::GetKeyDown(Key::Space))) {
        Play();
        // The play may have removed or covered cards, so spots is out of date and a new list is
        // gathered before the ring is drawn.
        shown = Follow(Gather());
    }
    ShowRing();
}
