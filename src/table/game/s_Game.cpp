/*
 * Runs the game screen of one level. Awake publishes the screen, lends hooks to the dialogues and
 * the tutorial, then loads the level at once or leaves that to the dialogue's start hook. Each
 * frame the hit areas under the pointer go through RouteHits to obstacles, buttons, cards and
 * deck, and after that the move timer may take a step. Deck turns, matches and undos come in as
 * events that pay the combo into the multiplier and keep the buttons in step. A change of level
 * sets the static load request and builds a whole new screen, so per-level state lives in members.
 */
#include "table/game/s_Game.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/location/s_Location.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/diag/Assert.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/bonuses/s_DisplacementCamera.h"
#include "table/bonuses/s_MultiplierImpulse.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_ComboText.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/panel/s_LightUp.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"
#include "table/undo/s_Undo.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/messages/s_Message.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <optional>
#include <string>

using platform::Input;
using platform::MouseButton;
using platform::Vector3;

namespace {
// Lives in this file so that any use of the controller links the reset in.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Game::instance.Reset();
        s_Game::doLoad = false;
        s_Game::loadLevel = 0;
        s_Game::loadLocation = 0;
        s_Game::buildingMode = false;
    });
    return true;
}();

bool Allowed(TTutorialAction iAction, const platform::Object* iObject = nullptr)
{
    return s_Tutorial::CheckForTutorialAction(iAction, iObject);
}

bool Holding()
{
    return s_Cursor::GetPickedObjectStatus() != TPickedObject::None;
}

// The kinds that may lie on either side of a play.
bool Playable(TCardKind kind)
{
    switch (kind) {
    case TCardKind::Default:
    case TCardKind::Wild:
    case TCardKind::Axe:
    case TCardKind::BurningTorch:
    case TCardKind::Scissors: return true;
    default: return false;
    }
}

bool Hidden(const s_Gui::Button& iButton)
{
    const s_Button* button = iButton.get();
    return !button || !button->gameObject().activeSelf();
}

bool Shown(const s_Gui::Button& iButton)
{
    const s_Button* button = iButton.get();
    return button && button->gameObject().activeSelf();
}

} // namespace

void s_Game::Awake()
{
    instance = this;
    // Routes the pointer: needs frames only when input or other work brings them.
    KeepAwake(false);
    // The hooks are lent before CheckForDialog, so a dialogue that opens there already finds the
    // start hook that later wakes this screen.
    LendToDialogsAndMessages();
    LendToTutorial();
    if (buildingMode || s_Dialog::CheckForDialog()) gameObject().SetActive(false);
    else
        AwakeAction();
    s_Player::time = s_Const::moveTime;
    // A level rebuilt in place only clears dontRestoreMusic: its music runs on.
    if (auto* music = s_MusicAndAmbience::instance.get()) music->StartPlaying();
}

void s_Game::LendToDialogsAndMessages()
{
    s_Dialog::game.levelDue = []() -> std::optional<int> {
        // Only a level the campaign deals has a story before it, not one laid out by hand.
        if (!instance || buildingMode || !doLoad) return std::nullopt;
        return loadLevel;
    };
    s_Dialog::game.start = [] {
        s_Game* game = instance.get();
        if (!game) return;
        game->gameObject().SetActive(true);
        game->AwakeAction();
    };
    s_Message::hooks.saveGame = [] {
        const s_Game* game = instance.get();
        if (auto* row = game ? game->sWildCards.get() : nullptr) row->SaveWildCardsToData();
    };
}

void s_Game::OnEnable()
{
    // A timer step clears decTime and sets it again only after its one-second wait. If the screen
    // went inactive during that wait, the flag could stay false and the timer would stand still.
    decTime = true;
}

void s_Game::AwakeAction()
{
    if (doLoad) {
        doLoad = false;
        VM_ASSERT(sLevel, "a game screen asked to load a level has no level object");
        if (auto* level = sLevel.get()) level->Load(loadLocation, loadLevel);
    }
    if (auto* gui = sGui.get()) {
        for (int i = 0; i < kBonusesCount; ++i) {
            const auto kind = static_cast<TBonus>(i);
            auto* bonus = gui->bonuses[BonusSlot(kind)].get();
            // The charge is kept by s_Player and not by this screen, so a new panel has to be
            // given it again; bonuses not yet bought are skipped.
            const float* charge = s_Player::GetBonusCharge(kind);
            if (bonus && charge && s_Player::GetUpgradeLevel(UnlockOf(kind)) > 0) bonus->SetProgress(*charge);
        }
    }
    undosLeft = static_cast<std::int32_t>(s_Player::GetUpgradeValue(TUpgrade::Undos));
    s_Spider::ShowSpider();
}

void s_Game::Start()
{
    if (const s_Level* level = sLevel.get()) {
        const int last = s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty);
        // With last at 7, levels 7 and 6 give true and level 5 gives false.
        thisIsLastOrPreviousLevel = last == level->level + 1 || last == level->level;
    }
    if (auto* caption = comboCaption.get()) caption->SetText(s_TextData::game_comboText.text);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_startLevel);
    s_Location::FadeIn();
    if (auto* gui = sGui.get()) gui->ShowGui();
}

void s_Game::RecreateGameScreen()
{
    // Set before the new screen wakes, because its AwakeAction reads the request.
    doLoad = true;
    const s_Templates* templates = s_Templates::instance.get();
    VM_ASSERT(templates && templates->pGame, "a new game screen needs the catalogue's game template");
    if (!templates || !templates->pGame) return;
    // A tutorial belongs to the level it started on.
    s_Tutorial::FinishRunning();
    // Taken before Instantiate, since the new screen's Awake overwrites instance.
    s_Game* old = instance.get();
    if (platform::GameObject* game = platform::Instantiate(templates->pGame, {0, 0, 0},
                                                           platform::Quaternion::identity()))
        game->SetName("Game");
    if (old) platform::Destroy(&old->gameObject());
}

void s_Game::NextLevel()
{
    if (const s_Level* level = s_Level::instance.get()) loadLevel = level->level + 1;
    if (const s_Location* location = s_Location::instance.get()) loadLocation = location->location;
    RecreateGameScreen();
}

void s_Game::ResetMoveTimer()
{
    s_Player::time = s_Const::moveTime;
}

void s_Game::MoveWasMade()
{
    // The timer waits for this flag, which starts false on a new screen, so studying a fresh table
    // costs no time.
    moveWasDone = true;
}

void s_Game::RaiseCombo()
{
    ++combo;
    bestCombo = std::max(bestCombo, combo);
    if (combo > s_Player::saveData.maxCombo) {
        s_Player::saveData.maxCombo = combo;
        s_Awards::CheckForNewAwards();
    }
    ShowCombo();
}

void s_Game::ShowCombo()
{
    if (auto* gui = sGui.get()) gui->ShowCombo(combo);
}

bool s_Game::CompareCardsNum(int levCard, int deckCard)
{
    // Card numbers form a ring from 2 to 14: for 2 the lower neighbour is 14, for 14 the upper one
    // is 2, and 9 accepts 8 and 10. A deckCard of 15 is a joker and fits every number. Only the
    // second argument is tested for the joker, so the order of the two matters.
    const int lower = levCard - 1 > 1 ? levCard - 1 : 14;
    const int upper = levCard + 1 < 15 ? levCard + 1 : 2;
    return deckCard == lower || deckCard == upper || deckCard == 15;
}

bool s_Game::CompareCards(const s_Card* a, const s_Card* b)
{
    if (!a || !b) return false;
    return CompareCardsNum(a->cardInfo.number, b->cardInfo.number) && Playable(a->cardInfo.kind) &&
           Playable(b->cardInfo.kind);
}

void s_Game::AddMoney(int iCount)
{
    money += iCount;
    // The member counts this level's takings, data->money the purse of the current difficulty;
    // without such data only the level's count moves.
    TDifficultyData* data = s_Player::CurrentData();
    if (data) data->money += iCount;
    // The panel's counter rolls up to the new purse.
    if (auto* gui = sGui.get(); gui && data)
        if (auto* flash = gui->moneyLightUp.get()) flash->LightUp();
}

void s_Game::AddMana(int iCount)
{
    mana += iCount;
    TDifficultyData* data = s_Player::CurrentData();
    if (data) data->mana += iCount;
    if (auto* gui = sGui.get(); gui && data) {
        gui->ShowMana(data->mana);
        if (auto* flash = gui->manaLightUp.get()) flash->LightUp();
    }
    if (auto* results = sResults.get(); results && results->isOpen) results->UpdateManaCaption();
}

void s_Game::CheckForFinishGame()
{
    const s_Level* level = sLevel.get();
    if (!level || level->GetLevelCardsLeft() > 0) return;
    // Input stops as soon as the table is empty, but the results wait for the last coin or bottle
    // to land, so the check has to run again then. The isOpen test keeps a repeated call from
    // opening them twice.
    updateInput = false;
    if (flyingResources > 0) return;
    if (auto* results = sResults.get(); results && !results->isOpen) results->Open(3);
}

void s_Game::DropCombo()
{
    if (combo == 0) return;
    combo = 0;
    ShowCombo();
    if (s_Gui* gui = sGui.get(); gui && Shown(gui->comboButton)) gui->ButtonFade(gui->comboButton, false, 2.5f);
}

void s_Game::CashCombo(int iCombo)
{
    // Each card past the fourth adds a tenth, and so does each point of ComboBonus: with a bonus
    // of 1 and a combo of 6 the multiplier grows by (1 + 2) * 0.1 = 0.3, from 1 to 1.3. Combos
    // shorter than comboStartsAt pay nothing.
    if (iCombo >= s_Const::comboStartsAt)
        multiplier += (s_Player::GetUpgradeValue(TUpgrade::ComboBonus) + static_cast<float>(iCombo - 4)) * 0.1f;
}

void s_Game::CheckForCombo(TEventName iEvent)
{
    s_Gui* gui = sGui.get();
    const s_Deck* deck = sDeck.get();
    const bool deckEmpty = !deck || deck->GetCardsLeft() == 0;
    switch (iEvent) {
    case TEventName::onDeckStartOpening:
        // A deck turn pays the run if it is long enough. The count itself is not cleared here.
        if (combo < s_Const::comboStartsAt) return;
        CashCombo(combo);
        s_MultiplierImpulse::CreateImpulse(deck ? deck->GetAverageDeckPosition() : Vector3{});
        if (!gui) return;
        if (deckEmpty) gui->ButtonFade(gui->finishButton, true, 1.5f);
        else
            gui->ButtonFade(gui->comboButton, false, 2.5f);
        return;
    case TEventName::onLevelCardStartMatching:
        // Tested for equality because combo grows by one: the banner and the button's fade come
        // once on the way up and not with each further match.
        if (combo == s_Const::comboStartsAt) {
            if (gui) {
                if (s_Button* indicator = gui->comboButton.get(); indicator && deck) {
                    Vector3 place = indicator->transform().position();
                    place.x = deck->GetAverageDeckPosition().x;
                    indicator->transform().SetPosition(place);
                }
                if (!deckEmpty) gui->ButtonFade(gui->comboButton, true, 2.5f);
                else if (Hidden(gui->finishButton))
                    gui->ButtonFade(gui->finishButton, true, 1.5f);
            }
            if (auto* banner = sComboText.get()) banner->Show();
        } else if (gui && deckEmpty && Hidden(gui->finishButton)) {
            gui->ButtonFade(gui->finishButton, true, 1.5f);
        }
        return;
    case TEventName::onUndo:
        if (!gui) return;
        // An undo can carry the combo across the threshold either way, so the button is brought
        // into line with it; the Shown and Hidden tests avoid starting a fade that has nothing to
        // change.
        if (combo < s_Const::comboStartsAt) {
            if (Shown(gui->comboButton)) gui->ButtonFade(gui->comboButton, false, 2.5f);
        } else if (Hidden(gui->comboButton)) {
            gui->ButtonFade(gui->comboButton, true, 2.5f);
        }
        return;
    }
}

void s_Game::ProgressSuit(int iSuit)
{
    // Shields fall whether or not the suit's bonus is bought.
    if (auto* level = sLevel.get()) level->FreeArmor(iSuit);
    const TBonus kind = BonusOfSuit(iSuit);
    if (s_Player::GetUpgradeLevel(UnlockOf(kind)) <= 0) return;
    float* charge = s_Player::GetBonusCharge(kind);
    if (!charge) return;
    // Added in 32 bits: ten steps of 0.1 land just above 1 and make the bonus full.
    *charge += s_Player::GetUpgradeValue(TUpgrade::BonusCharge);
    if (auto* gui = sGui.get())
        if (auto* bonus = gui->bonuses[BonusSlot(kind)].get()) bonus->SetProgress(*charge);
}

void s_Game::ShowCardsLeft(int iCount)
{
    s_Gui* gui = sGui.get();
    if (auto* caption = gui ? gui->cardsLeftCaption.get() : nullptr) caption->SetText(std::to_string(iCount));
}

bool s_Game::DeckClick()
{
    s_Deck* deck = sDeck.get();
    s_LevelCard* card = deck ? deck->GetLastDeckCard() : nullptr;
    if (!card) return false;
    card->OnOver();
    if (!Allowed(TTutorialAction::DeckClick) || deck->isOpenFromDeckAnimationNow) return false;
    card->gameObject().SetActive(true);
    StartRoutine(card->IOpenFromDeck());
    return true;
}

void s_Game::Update()
{
    // Input goes first, so an object picked up or a block set by this frame's click already holds
    // the timer back.
    UpdateInput();
    UpdateMoveTimer();
}

void s_Game::UpdateInput()
{
    if (s_Common::inputIsBlocked || !updateInput) return;
    mPos = Input::pointerWorld();
    platform::Physics2D::OverlapPointAll(mPos, hits);
    const bool primary = Input::GetMouseButtonDown(MouseButton::Primary);
    const bool cancel = Input::cancelDown();
    if (primary) MoveWasMade();
    s_Cursor* cursor = s_Cursor::instance.get();
    // Outside the tutorial, cancel puts a held object back here and can still open the menu below
    // in the same frame; during a tutorial it opens the menu only with empty hands.
    if ((Input::GetMouseButtonDown(MouseButton::Secondary) || cancel) && Holding() && !s_Common::isTutorialNow)
        cursor->UnPick(true);
    // False means an area has claimed the frame, so neither the menu nor the tutorial's general
    // click follows.
    if (!RouteHits()) return;
    if (cancel && (!s_Common::isTutorialNow || !Holding())) {
        if (auto* gui = sGui.get()) gui->MenuButtonClick();
    } else if (primary) {
        Allowed(TTutorialAction::Click);
    }
}

bool s_Game::RouteHits()
{
    const bool primary = Input::GetMouseButtonDown(MouseButton::Primary);
    s_Cursor* cursor = s_Cursor::instance.get();
    const TPickedObject picked = s_Cursor::GetPickedObjectStatus();
    // Each area is looked at through a handle: a click may remove objects under the pointer.
    std::vector<platform::Ref<platform::BoxCollider2D>> areas(hits.begin(), hits.end());

    // Held tools are tried before cards and buttons, so a spider lying over a card gets the torch.
    // Hovering is enough to claim the frame; without the torch the area is skipped and what lies
    // under it is handled below.
    for (const auto& area : areas) {
        if (!area || !area->gameObject().CompareTag(Tags::Spider) || picked != TPickedObject::BurningTorch) continue;
        if (primary && Allowed(TTutorialAction::SpiderClick)) {
            // The torch is released before its effect, then UnPick(false) ends the hold; letting
            // go without using a thing passes true.
            cursor->ReleaseBurningTorch();
            if (auto* spider = s_Spider::instance.get()) spider->Kill();
            cursor->UnPick(false);
        }
        return false;
    }
    for (const auto& area : areas) {
        if (!area || !area->gameObject().CompareTag(Tags::Roots) || picked != TPickedObject::Scythe) continue;
        if (primary && Allowed(TTutorialAction::RootsClick)) {
            cursor->ReleasePickedScythe();
            if (auto* roots = s_Roots::instance.get()) roots->Hit();
            cursor->UnPick(false);
        }
        return false;
    }

    bool overObject = false;
    if (picked == TPickedObject::Lamp) {
        for (const auto& area : areas) {
            if (!area || !area->gameObject().CompareTag(Tags::Mist)) continue;
            s_Mist* mist = area->GetComponent<s_Mist>();
            if (primary && Allowed(TTutorialAction::MistClick) && mist) {
                // A mist that is still appearing or has no cloud standing refuses the lamp, and
                // the lamp stays in hand: the click is over an object, not on empty table.
                if (s_Mists::isMistAnimNow() || mist->GetCloudsCount() <= 0) {
                    overObject = true;
                } else {
                    cursor->ReleasePickedLamp();
                    mist->Hit();
                    cursor->UnPick(false);
                    return false;
                }
            } else {
                // Hovering, or a click the tutorial refuses, also marks the mist, so the lamp is
                // not dropped by the empty-table rule at the end.
                overObject = true;
            }
        }
    }

    // Set when a card takes the frame, which ends the loop and keeps the areas after it from being
    // clicked too.
    bool left = false;
    for (const auto& area : areas) {
        if (!area) continue;
        platform::GameObject& object = area->gameObject();
        if (object.CompareTag(Tags::Button)) {
            // With something in hand buttons are ignored and the areas after this one still get
            // their turn.
            if (Holding()) continue;
            s_Button::UpdateButtonTr(object.transform(), &gameObject());
            return false;
        }
        if (object.CompareTag(Tags::Card)) {
            if (s_LevelCard* card = object.GetComponent<s_LevelCard>()) {
                if (card->status == TCardStatus::WildInDeck) {
                    card->OnOverWild();
                    if (primary) card->OnClick();
                    left = true;
                    break;
                }
                card->OnOver();
                // A card that refuses the click lets the next area try, but still counts as an
                // object under the pointer.
                if (primary && card->OnClick()) {
                    left = true;
                    break;
                }
            }
            overObject = true;
        } else if (object.CompareTag(Tags::Deck)) {
            // The deck sets neither flag: clicked on its own with something in hand, it is asked
            // to turn and, outside the tutorial, the held object goes back as well.
            const s_Deck* deck = sDeck.get();
            if (s_LevelCard* last = deck ? deck->GetLastDeckCard() : nullptr) last->OnOver();
            if (primary) DeckClick();
        }
    }
    if (!left && !overObject && primary && Holding() && !s_Common::isTutorialNow) cursor->UnPick(true);
    return true;
}

void s_Game::UpdateMoveTimer()
{
    // Difficulty 1 is the timed one. decTime is false while a step is still waiting, so the next
    // step starts only after it.
    if (s_Player::saveData.difficulty != 1 || s_Common::isTutorialNow || s_Common::inputIsBlocked || !updateInput ||
        !moveWasDone || !decTime || Holding())
        return;
    StartRoutine(IMoveTimerStep());
}

platform::Routine s_Game::IMoveTimerStep()
{
    decTime = false;
    // The count drops at once and the second passes afterwards: from 10 the panel shows 9 on the
    // first step and 8 a second later.
    --s_Player::time;
    if (s_Player::time <= 0) {
        s_Player::time = 0;
        // Out of time, the deck is turned for the player. If it refuses, time stays at 0 and the
        // next step, a second later, tries again.
        if (DeckClick()) s_Player::time = s_Const::moveTime;
    }
    if (auto* gui = sGui.get()) gui->ShowTime(s_Player::time);
    co_await platform::Seconds{1};
    decTime = true;
}
