/*
 * Builds a Json snapshot of the running game: the table, its piles and obstacles, and the
 * messages, dialogs, buildings, awards, shop and audio around them. GameState is the entry point;
 * the small functions before it each turn one object into Json, often finding it through its
 * singleton, and have a plain value such as null, false or an empty array ready for when it does
 * not exist. Without an s_Game instance a shorter object is returned. Values are copied at the
 * moment of the call, so a snapshot does not follow later changes.
 */
#include "velmoria-tool/sim/GameState.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildGroup.h"
#include "campaign/building/s_BuildStage.h"
#include "campaign/building/s_BuildingScreen.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "campaign/shop/s_Shop.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/game/s_Placeholder.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelSchema.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/roots/s_Roots_root.h"
#include "table/spider/s_Spider.h"
#include "table/undo/s_Undo.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/menus/s_IGM.h"
#include "ui/messages/s_Message.h"
#include "ui/widgets/s_Button.h"

namespace tool {

namespace {

// The result is merged into a card's object with update, which overwrites equal keys, so x and y
// must not be used there for anything else.
Json Place(const s_Card& card)
{
    const auto at = card.transform().position();
    return Json{{"x", at.x}, {"y", at.y}};
}

// The profile's coins and mana of the current difficulty.
Json Purse()
{
    // Without data for the current difficulty both values read 0. GameState also writes money and
    // mana of the game itself, which are separate numbers.
    const TDifficultyData* data = s_Player::CurrentData();
    return Json{{"coins", data ? data->money : 0}, {"mana", data ? data->mana : 0}};
}

// The group and indexInGroup written here are the pair that Simulation::ClickCard takes, so an
// entry of the snapshot can be turned straight into a click.
Json TableCard(s_LevelCard& card)
{
    const TCardInfo& info = card.cardInfo;
    // The covered key comes from isBlocked(), while the blocked key further down is the obstacle
    // counter in the card info. They are two different things and a reader should not swap them.
    Json json{{"group", card.groupIndex},
              {"indexInGroup", card.indexInGroup},
              {"index", card.index},
              {"suit", info.suit},
              {"number", info.number},
              {"kind", ToJson(info.kind)},
              {"status", ToJson(card.status)},
              {"clickable", card.Clickable()},
              {"shown", card.gameObject().activeSelf()},
              {"covered", card.isBlocked()}};
    json.update(Place(card));
    // The keys coins and manaPieces give the sizes of the card's two lists, while money and mana
    // are numbers of the card itself. The obstacle fields are written as stored, so a counter of 0
    // or less means that this obstacle is gone, as in Choice::FreeCards.
    json.update(Json{{"forceRotated", card.forceRotated},
                     {"money", card.money},
                     {"mana", card.mana},
                     {"coins", card.coins.size()},
                     {"manaPieces", card.manaBottles.size()},
                     {"freezed", info.freezed},
                     {"blocked", info.blocked},
                     {"tied", info.tied},
                     {"locked", info.locked},
                     {"wall", info.wall},
                     {"armor", ToJson(info.armor)},
                     {"wrapped", info.wrapped},
                     {"burned", info.burned},
                     {"rooted", info.rooted},
                     {"misted", info.misted},
                     {"isAnimating", card.isAnimating}});
    return json;
}

// What the pointer holds, by its game name; null when nothing is.
Json Held()
{
    // There is no default case, so a compiler can warn when a new TPickedObject value has no name
    // here. The return after the switch serves values outside the listed ones.
    switch (s_Cursor::GetPickedObjectStatus()) {
    case TPickedObject::None: return nullptr;
    case TPickedObject::Key: return "Key";
    case TPickedObject::Torch: return "Torch";
    case TPickedObject::Fire: return "Fire";
    case TPickedObject::BurningTorch: return "BurningTorch";
    case TPickedObject::Asteroid: return "Asteroid";
    case TPickedObject::Water: return "Water";
    case TPickedObject::Scythe: return "Scythe";
    case TPickedObject::Lamp: return "Lamp";
    }
    return nullptr;
}

// Writes z where TableCard writes the group and the indices, and leaves the obstacle fields out.
Json PileCard(const s_LevelCard& card)
{
    Json json{{"z", card.z},
              {"suit", card.cardInfo.suit},
              {"number", card.cardInfo.number},
              {"kind", ToJson(card.cardInfo.kind)},
              {"status", ToJson(card.status)},
              {"shown", card.gameObject().activeSelf()}};
    json.update(Place(card));
    return json;
}

// Takes any range whose entries can be tested and dereferenced like card pointers, so the deck
// cards and the top cards can share it. Empty entries are dropped, so a position in the array need
// not be the position in the pile.
template <class Cards>
Json Pile(const Cards& cards)
{
    Json json = Json::array();
    for (const auto& card : cards)
        if (card) json.push_back(PileCard(*card));
    return json;
}

// The spider can exist while its object is inactive, hence two keys. Choice::List offers it as a
// target only when it is shown.
Json Spider()
{
    const s_Spider* spider = s_Spider::instance.get();
    return Json{{"present", spider != nullptr},
                {"shown", spider && spider->gameObject().activeSelf()},
                {"animating", spider && spider->isAnimating}};
}

// The pieces array is empty both without roots and with roots that have no pieces; the present key
// tells the two apart.
Json Roots()
{
    const s_Roots* roots = s_Roots::instance.get();
    Json pieces = Json::array();
    if (roots)
        for (const s_Roots_root* piece : roots->GetPieces()) pieces.push_back(piece->health);
    return Json{{"present", roots != nullptr}, {"pieces", std::move(pieces)}};
}

// An empty array means that there is no mist container or that it holds no mists. Empty entries
// are skipped, so the position here can be lower than the number ClickMist takes: with an empty
// entry 0 and a mist at 1, that mist comes out at position 0.
Json Mists()
{
    Json mists = Json::array();
    const s_Mists* container = s_Mists::instance.get();
    if (!container) return mists;
    for (const auto& ref : container->mists) {
        const s_Mist* mist = ref.get();
        if (!mist) continue;
        Json clouds = Json::array();
        // The health is read through the cloud's transform, so each transform returned by
        // GetCloudsTrs must belong to an object with an s_MistCloud component.
        for (const platform::Transform* cloud : mist->GetCloudsTrs())
            clouds.push_back(cloud->gameObject().GetComponent<s_MistCloud>()->health);
        // Each misted card is a pair of group and index in the group, the same numbers that
        // TableCard writes, so it can be found again in the table array.
        Json cards = Json::array();
        for (const auto& card : mist->mistedCards)
            if (card) cards.push_back(Json::array({card->groupIndex, card->indexInGroup}));
        // The standing key uses GetCloudsCount, the count by which Choice::List decides whether a
        // lamp has work to do on this mist.
        mists.push_back(
            Json{{"clouds", std::move(clouds)}, {"standing", mist->GetCloudsCount()}, {"cards", std::move(cards)}});
    }
    return mists;
}

// The last effects started, the music playing and the mixer's three levels in dB.
Json Audio()
{
    // Stays null when there is no music object at all. With one, the track inside can still be
    // null because no clip is set.
    Json music = nullptr;
    if (const auto* sam = s_MusicAndAmbience::instance.get()) {
        // The source and its clip can each be missing, so each step of the chain is tested before
        // the next. Track and playing are separate keys, as a clip can be set while the source is
        // not playing.
        const auto* source = sam->music.get();
        const auto* clip = source ? source->clip().get() : nullptr;
        music = Json{{"track", clip ? Json(clip->Name()) : Json(nullptr)},
                     {"scene", sam->sceneName()},
                     {"index", sam->musicIndex},
                     {"playing", source && source->isPlaying()},
                     {"volume", sam->volumeCounter}};
        // The ambience sits inside the music object because both sources belong to the same
        // singleton. When music is null there is no ambience key either.
        const auto* ambience = sam->ambience.get();
        const auto* ambienceClip = ambience ? ambience->clip().get() : nullptr;
        music["ambience"] = ambienceClip ? Json(ambienceClip->Name()) : Json(nullptr);
    }
    using platform::AudioMixer;
    using platform::MixerGroup;
    // The iterators come from separate calls, so RecentSfx must hand out a reference to one
    // container and not a copy. The names are copied into a new vector, which keeps the snapshot
    // apart from the live list.
    return Json{{"sfx", Json(std::vector<std::string>(s_Audio::RecentSfx().begin(), s_Audio::RecentSfx().end()))},
                {"music", std::move(music)},
                {"levels", Json{{"music", AudioMixer::Level(MixerGroup::Music)},
                                {"sfx", AudioMixer::Level(MixerGroup::Sfx)},
                                {"ambience", AudioMixer::Level(MixerGroup::Ambience)}}}};
}

Json Results(const s_Results* results)
{
    // While the results are closed the object has this one key, so a reader must look at it before
    // asking for the others.
    if (!results || !results->isOpen) return Json{{"open", false}};
    const s_Button* replay = results->buttonReplay.get();
    const s_Button* map = results->buttonMap.get();
    // The medal and the continue target are worked out from the stars and the stored facts,
    // without pressing a button.
    return Json{{"open", true},
                {"stars", results->givenStars},
                {"cardBonus", results->cardBonus},
                {"medal", s_Results::MedalKey(results->givenStars)},
                {"continueTo", ContinueToName(ResultsRoute::Continue(results->facts))},
                {"replayEnabled", replay && !replay->Disabled()},
                {"mapShown", map && map->gameObject().activeSelf()}};
}

// The open message by name, null when none.
Json Message()
{
    const auto message = s_Message::OpenName();
    return message ? Json(std::string(MessageNameText(*message))) : Json(nullptr);
}

// The story dialogue being shown, null when none.
Json Dialog()
{
    // The finish key knows two names only: any value other than TDialogFinish::Game is written as
    // stageComplete.
    const s_Dialog* shown = s_Dialog::instance.get();
    if (!shown) return nullptr;
    return Json{{"index", shown->index},
                {"stage", shown->stage},
                {"panels", shown->Count()},
                {"opening", shown->isAnimating},
                {"finish", shown->dialogFinish == TDialogFinish::Game ? "game" : "stageComplete"}};
}

// The building screen of the location: each stage's groups with the bought count and the
// shown button's price and enabled flag.
Json Buildings()
{
    const s_BuildingScreen* screen = s_BuildingScreen::instance.get();
    if (!screen) return nullptr;
    Json stages = Json::array();
    for (const auto& stageRef : screen->stages) {
        const s_BuildStage* stage = stageRef.get();
        if (!stage) continue;
        Json groups = Json::array();
        for (const auto& groupRef : stage->groups) {
            const s_BuildGroup* group = groupRef.get();
            if (!group) continue;
            // The count of bought buildings doubles as the index of the next button: with 2 of 3
            // bought, buttons[2] gives the price. Once the count reaches the size there is no next
            // button, so the price is null and enabled is false. A negative index would become a
            // huge unsigned number and fail the same test.
            const auto next = static_cast<std::size_t>(group->GetActualIndex());
            const s_BuildButton* button = next < group->buttons.size() ? group->buttons[next].get() : nullptr;
            groups.push_back({{"bought", group->GetActualIndex()},
                              {"price", button ? Json(button->price) : Json(nullptr)},
                              {"enabled", button && button->button && !button->button->Disabled()}});
        }
        stages.push_back({{"completed", stage->IsCompleted()}, {"groups", std::move(groups)}});
    }
    return Json{{"location", screen->location},
                {"shown", screen->IsShown()},
                {"idle", screen->IsIdle()},
                {"currentStage", screen->CurrentStage()},
                {"completed", screen->LocationCompleted()},
                {"lowestPrice", screen->GetLowestBuildingPrice()},
                {"stages", std::move(stages)}};
}

// Every award's value and the medals the profile holds of it.
Json Awards()
{
    // The array has an entry for each award, in award order. The profile's list may be absent or
    // shorter than that, and the awards it does not reach read as 0 medals.
    Json awards = Json::array();
    const auto& held = s_Player::saveData.awards;
    for (int award = 0; award < s_Awards::kCount; ++award) {
        const auto i = static_cast<std::size_t>(award);
        awards.push_back(
            {{"value", s_Awards::GetAwardValue(award)}, {"medals", held && i < held->size() ? (*held)[i] : 0}});
    }
    return awards;
}

// An object is active in the hierarchy only if its parents are active too, so a button on a hidden
// panel does not count as enabled.
bool Enabled(const s_Button* button)
{
    return button && button->gameObject().activeInHierarchy() && !button->Disabled();
}

// Each slot's bought level (upgrades only), the price of its next purchase (0 once complete)
// and whether its buy button takes a press now.
Json Shop()
{
    // Null stands for a missing shop object; a shop that exists but is closed still gives its
    // slots, with open set to false.
    const s_Shop* shop = s_Shop::instance.get();
    if (!shop) return nullptr;
    Json slots = Json::object();
    // The key is the upgrade's own index as text, not its place in the list, so reordering the
    // list does not change the keys.
    for (const auto& slot : shop->upgrades)
        if (const s_shopUpgrade* upgrade = slot.get())
            slots[std::to_string(static_cast<int>(upgrade->index))] = Json{
                {"level", s_Player::GetUpgradeLevel(upgrade->index)},
                {"price", upgrade->GetLastPrice()},
                {"enabled", Enabled(upgrade->buyButton.get())}};
    // The two card slots have no level key. Their prices come from static functions, so only the
    // buttons are read from the shop object.
    slots["wild"] = Json{{"price", s_Shop::WildCardPrice()}, {"enabled", Enabled(shop->buttonBuyWild.get())}};
    slots["joker"] = Json{{"price", s_Shop::JokerPrice()}, {"enabled", Enabled(shop->buttonBuyJoker.get())}};
    return Json{{"open", shop->IsOpen()},
                {"page", shop->page == s_Shop::Upgrades ? "upgrades" : "cards"},
                {"slots", std::move(slots)}};
}

// Position k in the array is the TBonus value, while BonusSlot finds the place on the panel, so
// the two orders may differ. The owned key comes from the profile and needs no panel; without one,
// charge reads 0 and ready reads false.
Json Bonuses(const s_Gui* gui)
{
    Json bonuses = Json::array();
    for (int k = 0; k < kBonusesCount; ++k) {
        const auto kind = static_cast<TBonus>(k);
        const s_GuiBonus* bonus = gui ? gui->bonuses[BonusSlot(kind)].get() : nullptr;
        bonuses.push_back(Json{{"owned", s_Player::GetUpgradeLevel(UnlockOf(kind)) > 0},
                               {"charge", bonus ? bonus->Progress() : 0.0f},
                               {"ready", bonus && bonus->IsActive()}});
    }
    return bonuses;
}

Json Buttons(const s_Gui* gui)
{
    Json buttons = Json::object();
    if (!gui) return buttons;
    // A named button that is missing still gets its entry, with both keys false. Shown without
    // enabled means that the button is there but disabled.
    const auto add = [&buttons](const std::string& name, const s_Button* button) {
        buttons[name] = Json{{"shown", button && button->gameObject().activeInHierarchy()},
                             {"enabled", Enabled(button)}};
    };
    add("undo", gui->undoButton.get());
    add("menu", gui->menuButton.get());
    add("shop", gui->shopButton.get());
    add("wildShop", gui->wildShopButton.get());
    add("finish", gui->finishButton.get());
    add("combo", gui->comboButton.get());
    // Here k is the place on the panel, not the TBonus value: bonus0 is the first slot and need
    // not match entry 0 of the array that Bonuses builds.
    for (int k = 0; k < kBonusesCount; ++k)
        if (const s_GuiBonus* bonus = gui->bonuses[static_cast<std::size_t>(k)].get())
            add("bonus" + std::to_string(k), bonus->activateButton.get());
    return buttons;
}

} // namespace

Json GameState()
{
    const std::string& screen = platform::Runtime::Current().activeSceneName();
    const s_Game* game = s_Game::instance.get();
    // Away from the table the keys for cards, shop and panel are absent, not empty. The level key
    // is written as null, so it can be read in either case.
    if (!game) {
        Json away{{"screen", screen},   {"level", nullptr},         {"audio", Audio()},  {"message", Message()},
                  {"dialog", Dialog()}, {"buildings", Buildings()}, {"awards", Awards()}};
        // The destination is a static member and can be read without an instance, so the test
        // limits the key to the time the placeholder exists.
        if (s_Placeholder::instance) away["destination"] = ContinueToName(s_Placeholder::destination);
        return away;
    }
    const s_Level* level = game->sLevel.get();
    const s_Deck* deck = game->sDeck.get();
    const s_WildCards* row = game->sWildCards.get();
    const s_Results* results = game->sResults.get();

    // Hidden and covered cards are listed too; the shown, covered and clickable keys of each entry
    // tell them apart.
    Json table = Json::array();
    if (level)
        for (const s_Group* group : level->GetComponentsInChildren<s_Group>(true))
            for (const auto& card : group->cards)
                if (card) table.push_back(TableCard(*card));
    // Only the numbers are kept and empty slots are dropped, so the position is not the slot
    // ClickWild takes: an empty slot 0 and a 5 in slot 1 give an array with just the 5.
    Json wild = Json::array();
    if (row)
        for (const auto& card : row->GetWildCards())
            if (card) wild.push_back(card->cardInfo.number);

    // The stars key is read from the results object even while it is closed, unlike the stars
    // inside the results key, so check resultsOpen first. The moved arrays are not to be used
    // after this point.
    return Json{{"screen", screen},
                {"level", level ? Json(level->level) : Json(nullptr)},
                {"difficulty", s_Player::saveData.difficulty},
                {"cardsCount", level ? level->cardsCount : 0},
                {"table", std::move(table)},
                {"deck", deck ? Pile(deck->GetDeckCards()) : Json::array()},
                {"open", deck ? Pile(deck->GetTopCards()) : Json::array()},
                {"wild", std::move(wild)},
                {"combo", game->combo},
                {"multiplier", game->multiplier},
                {"money", game->money},
                {"mana", game->mana},
                {"purse", Purse()},
                {"cardsMatched", game->cardsMatched},
                {"deckUsing", game->deckUsing},
                {"undosLeft", game->undosLeft},
                {"undoAllowed", game->sUndo && game->sUndo->Allowed()},
                {"time", s_Player::time},
                {"held", Held()},
                {"resultsOpen", results && results->isOpen},
                {"stars", results ? results->givenStars : 0},
                {"results", Results(results)},
                {"spider", Spider()},
                {"roots", Roots()},
                {"mists", Mists()},
                {"audio", Audio()},
                {"message", Message()},
                {"dialog", Dialog()},
                {"buildings", Buildings()},
                {"awards", Awards()},
                {"inGameMenu", s_IGM::instance && s_IGM::instance->IsOpen()},
                {"timeScale", platform::Time::timeScale()},
                {"shop", Shop()},
                {"bonuses", Bonuses(game->sGui.get())},
                {"panelButtons", Buttons(game->sGui.get())}};
}

} // namespace tool
