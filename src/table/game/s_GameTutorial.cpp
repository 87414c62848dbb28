// The game screen's side of the tutorial: the level on the table, the cards, buttons and
// obstacles a step points at, and the facts of a clicked card.
#include "table/game/s_Game.h"

#include "campaign/shop/s_Shop.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/TBonus.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>

namespace {

using T = TTutorialTarget;

// The suit whose cards charge the chain lightning.
constexpr int kClubs = 1;
// The shop's slots are indexed by TUpgrade, so the enum value serves as the position in its list.
constexpr std::size_t kChainLightningSlot = static_cast<std::size_t>(TUpgrade::ChainLightningBonus);

bool IsTool(TCardKind iKind)
{
    switch (iKind) {
    case TCardKind::Axe:
    case TCardKind::Key:
    case TCardKind::Torch:
    case TCardKind::BurningTorch:
    case TCardKind::Hummer:
    case TCardKind::Water:
    case TCardKind::Scythe:
    case TCardKind::Scissors:
    case TCardKind::Lamp: return true;
    default: return false;
    }
}

bool HasObstacle(const TCardInfo& iInfo)
{
    // The freezed flag is left out: frozen cards are a target of their own.
    return iInfo.blocked > 0 || iInfo.tied > 0 || iInfo.locked > 0 || iInfo.wall > 0 || iInfo.burned;
}

s_LevelCard* TopCard()
{
    const s_Game* game = s_Game::instance.get();
    const s_Deck* deck = game ? game->sDeck.get() : nullptr;
    return deck ? deck->GetTopCard() : nullptr;
}

bool Fits(const s_LevelCard& iCard)
{
    // The table card goes first and the deck's card second, as CompareCards expects, so a joker on
    // top of the deck fits. Without a top card nothing fits.
    const s_LevelCard* top = TopCard();
    return top && s_Game::CompareCards(&iCard, top);
}

// The first card a click reaches now that answers the target.
s_LevelCard* FirstCard(T iTarget)
{
    const s_Level* level = s_Level::instance.get();
    if (!level) return nullptr;
    for (s_LevelCard* card : level->GetClickableCards()) {
        const TCardInfo& info = card->cardInfo;
        const bool plain = info.kind == TCardKind::Default && !HasObstacle(info) && !info.freezed;
        // Axe and scissors are played on the deck's top card and so must fit it; the other tools
        // need only be clickable.
        const bool playedTool = info.kind == TCardKind::Axe || info.kind == TCardKind::Scissors;
        const bool found = (iTarget == T::PlayableCard && plain && Fits(*card)) ||
                           (iTarget == T::ToolCard && IsTool(info.kind) && (!playedTool || Fits(*card))) ||
                           (iTarget == T::FireCard && info.kind == TCardKind::Fire) ||
                           (iTarget == T::ObstacleCard && HasObstacle(info)) ||
                           (iTarget == T::FrozenCard && info.freezed);
        // A card still moving is passed over, since its position would be taken too early.
        if (found && !card->isAnimating) return card;
    }
    return nullptr;
}

s_LevelCard* RowCard(T iTarget)
{
    const s_Game* game = s_Game::instance.get();
    const s_WildCards* row = game ? game->sWildCards.get() : nullptr;
    if (!row) return nullptr;
    // Any card of the row answers WildCard, a joker too; for Joker the number must be 15.
    for (const auto& ref : row->GetWildCards())
        if (s_LevelCard* card = ref.get(); card && (iTarget == T::WildCard || card->cardInfo.number == 15)) return card;
    return nullptr;
}

std::optional<TTutorialThing> Thing(const platform::Component* iThing)
{
    // A thing that is missing or not active gives no answer, so a step is not pointed at something
    // the player cannot see.
    if (!iThing || !iThing->gameObject().activeInHierarchy()) return std::nullopt;
    TTutorialThing thing;
    // The tutorial's field is not const, while the finders hand out const pointers; nothing is
    // changed here.
    thing.object = const_cast<platform::Component*>(iThing);
    thing.at = iThing->transform().position();
    return thing;
}

std::optional<TTutorialThing> Card(s_LevelCard* iCard)
{
    // Thing also rules out a null card, which makes the reads below valid.
    auto thing = Thing(iCard);
    if (!thing) return std::nullopt;
    thing->groupIndex = iCard->groupIndex;
    thing->indexInGroup = iCard->indexInGroup;
    thing->wildNumber = iCard->cardInfo.number;
    return thing;
}

const s_Button* ShopUpgradeBuy()
{
    const s_Shop* shop = s_Shop::instance.get();
    const s_shopUpgrade* slot = shop ? shop->upgrades[kChainLightningSlot].get() : nullptr;
    return slot ? slot->buyButton.get() : nullptr;
}

std::optional<TTutorialThing> Find(T iTarget)
{
    const s_Game* game = s_Game::instance.get();
    // Even the shop's targets need a game screen.
    if (!game) return std::nullopt;
    const s_Gui* gui = game->sGui.get();
    const s_Shop* shop = s_Shop::instance.get();
    switch (iTarget) {
    case T::PlayableCard:
    case T::ToolCard:
    case T::ObstacleCard:
    case T::FrozenCard:
    case T::FireCard: return Card(FirstCard(iTarget));
    case T::WildCard:
    case T::Joker: return Card(RowCard(iTarget));
    case T::Deck: {
        const s_Deck* deck = game->sDeck.get();
        // This is the card DeckClick would turn next, so the step points at what the click opens.
        return Thing(deck ? deck->GetLastDeckCard() : nullptr);
    }
    case T::Spider: return Thing(s_Spider::instance.get());
    case T::Roots: return Thing(s_Roots::instance.get());
    case T::Mist: {
        const s_Mists* mists = s_Mists::instance.get();
        if (!mists) return std::nullopt;
        // Mists without clouds are passed over, as RouteHits would refuse the lamp there.
        for (const auto& mist : mists->mists)
            if (const s_Mist* m = mist.get(); m && m->GetCloudsCount() > 0) return Thing(m);
        return std::nullopt;
    }
    case T::ShopButton: return Thing(gui ? gui->shopButton.get() : nullptr);
    case T::ClubsBonusButton: {
        // Goes from suit to bonus slot the same way as ProgressSuit, so the button found is the
        // one that clubs charge.
        const s_GuiBonus* bonus = gui ? gui->bonuses[BonusSlot(BonusOfSuit(kClubs))].get() : nullptr;
        return Thing(bonus ? bonus->activateButton.get() : nullptr);
    }
    // The shop's buttons are found while it is still opening: the step becomes current then.
    case T::ChainLightningBuyButton: return Thing(ShopUpgradeBuy());
    case T::ShopCloseButton: return Thing(shop ? shop->closeButton_0.get() : nullptr);
    case T::ShopCardsPageButton: return Thing(shop ? shop->wildShopButton.get() : nullptr);
    default: return std::nullopt;
    }
}

std::optional<TTutorialCard> Facts(const platform::Object* iObject)
{
    // The cast gives null for a null object and for one that is not a card, such as a button;
    // neither has facts to report.
    const auto* card = dynamic_cast<const s_LevelCard*>(iObject);
    if (!card) return std::nullopt;
    const s_Game* game = s_Game::instance.get();
    const s_WildCards* row = game ? game->sWildCards.get() : nullptr;
    // The conditional yields a temporary list, empty when there is no row, and the reference keeps
    // it alive to the end of the function.
    const auto& cards = row ? row->GetWildCards() : std::vector<platform::Ref<s_LevelCard>>{};
    // Compared by identity, since two cards may carry the same number.
    const bool inRow = std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c.get() == card; });
    return TTutorialCard{card->groupIndex, card->indexInGroup, inRow, card->cardInfo.number};
}

platform::GameObject* Owner(TTutorialName iName)
{
    if (iName == TTutorialName::Map || iName == TTutorialName::Building) return nullptr;
    const s_Game* game = s_Game::instance.get();
    const s_Gui* gui = game ? game->sGui.get() : nullptr;
    const s_Shop* shop = s_Shop::instance.get();
    // Level 1's tutorial runs mostly in the shop, so its skip button is the shop's.
    const s_Button* button = iName == TTutorialName::Level_1 && shop ? shop->closeButton_0.get()
                             : gui                                   ? gui->shopButton.get()
                                                                     : nullptr;
    // While there is no shop, Level_1 falls to the panel's shop button like the other levels.
    return button ? button->owner.get() : nullptr;
}

} // namespace

void s_Game::LendToTutorial()
{
    auto& hooks = s_Tutorial::hooks;
    // The hooks look instance up on each call and hold no pointer to a screen, so they go on
    // working when a new screen replaces this one.
    hooks.level = []() -> std::optional<int> {
        const s_Game* game = instance.get();
        const s_Level* level = s_Level::instance.get();
        // A screen waiting inactive behind a dialogue or the building screen reports no level.
        if (!game || !level || !game->gameObject().activeInHierarchy()) return std::nullopt;
        return level->level;
    };
    hooks.table = {Find, Owner};
    hooks.card = Facts;
}
