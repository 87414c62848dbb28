#include "../cards/MatchingFixture.h"

#include "platform/anim/Animation.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/results/s_Results.h"
#include "table/spider/s_Spider.h"
#include "table/undo/s_Undo.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

class Undo : public Matching {
public:
    s_Undo& History() const { return *game->sUndo; }

protected:
    // The player's undo: through the panel's button handler.
    void PressUndo() { game->sGui->UndoButtonClick(); }
    // Plays a free table card onto the open pile and lets it land.
    void PlayAndLand(s_LevelCard* card)
    {
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->OnClick());
        Land(*deck->GetTopCard());
    }
    void UndoAndLand()
    {
        PressUndo();
        RunUntil([&] { return game->undosAnimCount == 0; });
        RunFrames(30);
    }
    int InGroup(int g, const s_LevelCard* card) const
    {
        return static_cast<int>(std::ranges::count_if(Group(g).cards, [&](const auto& c) { return c.get() == card; }));
    }
};

Spec Blocked(int number, int planks)
{
    Spec s = Plain(number);
    s.blocked = planks;
    return s;
}

TEST_F(Undo, AnAxesUndoPutsOnePlankBackOnEveryCardThatLostOne)
{
    DealTable({{Spec{9, TCardKind::Axe}}, {Blocked(5, 2)}, {Blocked(6, 1)}, {Plain(7)}}, {8});
    game->undosLeft = 2;
    s_LevelCard* axe = At(0, 0);
    const platform::Vector3 place = axe->transform().position();
    PlayAndLand(axe);
    ASSERT_EQ(At(1, 0)->cardInfo.blocked, 1);
    ASSERT_EQ(At(2, 0)->cardInfo.blocked, 0);
    ASSERT_EQ(History().undo.size(), 1u);

    UndoAndLand();
    EXPECT_EQ(At(0, 0), axe);
    EXPECT_EQ(axe->status, TCardStatus::Opened);
    EXPECT_TRUE(axe->Clickable());
    EXPECT_LT((axe->transform().position() - place).Magnitude(), 1e-3f);
    EXPECT_EQ(At(1, 0)->cardInfo.blocked, 2);
    EXPECT_TRUE(At(1, 0)->blockedPlanks[1]->activeSelf());
    EXPECT_EQ(At(2, 0)->cardInfo.blocked, 1);
    EXPECT_TRUE(At(2, 0)->blockedPlanks[0]->activeSelf());
    EXPECT_EQ(At(3, 0)->cardInfo.blocked, 0);
    EXPECT_EQ(deck->GetTopCards().size(), 1u);
    EXPECT_EQ(deck->GetTopCard()->status, TCardStatus::DeckOpened);
    EXPECT_EQ(game->undosLeft, 1);
    EXPECT_EQ(game->cardsMatched, 0);
    EXPECT_TRUE(History().undo.empty());
    // The axe can be played again.
    PlayAndLand(axe);
    EXPECT_EQ(At(1, 0)->cardInfo.blocked, 1);
}

// A strike takes an axe or scissors off the table with no record; older undos then keep what
// the strike took, and only that. The cards: X lost its obstacle to the recorded tool, Y to both
// the tool and the strike, Z (one rope or plank) to the strike alone.
struct StrikeCase {
    const char* name;
    TCardKind tool;
    int Spec::*field;
    std::int32_t TCardInfo::*count;
};

class Strike : public Undo, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(Strike, AnOlderUndoKeepsWhatTheStrikeTook)
{
    const StrikeCase& c = GetParam();
    auto with = [&](int number, int n) {
        Spec s = Plain(number);
        s.*c.field = n;
        return s;
    };
    // The recorded tool matches 8; the struck one lies free on its own pile.
    DealTable({{Spec{9, c.tool}}, {with(5, 1)}, {with(6, 2)}, {Spec{3, c.tool}}, {Plain(12)}}, {8});
    game->undosLeft = 3;
    s_LevelCard* X = At(1, 0);
    s_LevelCard* Y = At(2, 0);
    PlayAndLand(At(0, 0));
    RunUntil([&] { return !X->isAnimating && !Y->isAnimating; });
    ASSERT_EQ(X->cardInfo.*c.count, 0);
    ASSERT_EQ(Y->cardInfo.*c.count, 1);
    // Z gets its obstacle after the tool, so only the strike can take it; a second record on top.
    s_LevelCard* Z = At(4, 0);
    Z->cardInfo.*c.count = 1;
    Z->UpdateCard();
    History().Add(Z, nullptr, -1);

    // The strike, as a bonus runs it: out of play, the history told, then the tool's effect.
    s_LevelCard* struck = At(3, 0);
    struck->InstantKill();
    History().DecreaseByKind(c.tool);
    struck->Match(true, true, false);
    RunUntil([&] { return !Y->isAnimating && !Z->isAnimating; });
    ASSERT_EQ(Y->cardInfo.*c.count, 0);
    ASSERT_EQ(Z->cardInfo.*c.count, 0);

    // Z's record first: its count was lowered to 0 with its rope or plank, and nothing comes back.
    History().undo.pop_back();
    UndoAndLand();
    EXPECT_EQ(X->cardInfo.*c.count, 1);
    EXPECT_EQ(Y->cardInfo.*c.count, 1);
    EXPECT_EQ(Z->cardInfo.*c.count, 0);
}

// Z's own record stays and is undone last: the entry the strike lowered to 0 names no picture.
TEST_F(Undo, AStruckRopeLeavesNoRopeToRestore)
{
    Spec tied = Plain(5);
    tied.tied = 1;
    DealTable({{Plain(9)}, {tied}, {Spec{3, TCardKind::Scissors}}}, {8});
    game->undosLeft = 1;
    s_LevelCard* card = At(1, 0);
    PlayAndLand(At(0, 0));
    s_LevelCard* scissors = At(2, 0);
    scissors->InstantKill();
    History().DecreaseByKind(TCardKind::Scissors);
    scissors->Match(true, true, false);
    RunUntil([&] { return !card->isAnimating; });
    ASSERT_EQ(History().undo.back().tiedCards.at(0).tied, 0);
    UndoAndLand();
    EXPECT_EQ(card->cardInfo.tied, 0);
    EXPECT_FALSE(card->tiedWithRopes[0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tools, Strike,
                         ::testing::Values(StrikeCase{"Axe", TCardKind::Axe, &Spec::blocked, &TCardInfo::blocked},
                                           StrikeCase{"Scissors", TCardKind::Scissors, &Spec::tied, &TCardInfo::tied}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Undo, AFrozenCardsFirstMatchUndoneFreezesItAgain)
{
    Spec frozen = Plain(9);
    frozen.freezed = true;
    DealTable({{frozen}}, {8});
    game->undosLeft = 1;
    s_LevelCard* card = At(0, 0);
    ASSERT_TRUE(card->OnClick());
    platform::Ref<s_LevelCard> copy(deck->GetTopCard());
    ASSERT_NE(copy.get(), card);
    Land(*copy);
    ASSERT_FALSE(card->cardInfo.freezed);

    PressUndo();
    RunFrames(5);
    EXPECT_TRUE(copy->freezedRend_front->gameObject().activeSelf());
    RunUntil([&] { return game->undosAnimCount == 0; });
    RunFrames(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(card->cardInfo.freezed);
    EXPECT_EQ(InGroup(0, card), 1);
    EXPECT_EQ(Group(0).cards.size(), 1u);
    EXPECT_EQ(deck->GetTopCards().size(), 1u);
    EXPECT_EQ(game->cardsMatched, 0);
}

TEST_F(Undo, ADeckTurnUndoneRestoresTheComboAndFadesTheFinishButtonOut)
{
    DealTable({{Plain(9)}, {Plain(12)}}, {8, 4});
    game->undosLeft = 2;
    PlayAndLand(At(0, 0));
    ASSERT_EQ(game->combo, 1);
    s_LevelCard* turned = deck->GetLastDeckCard();
    const platform::Vector3 place = turned->transform().position();
    TurnDeck();
    Land(*turned);
    ASSERT_EQ(game->combo, 0);
    ASSERT_EQ(deck->GetCardsLeft(), 0);
    ASSERT_EQ(game->deckUsing, 1);
    ASSERT_TRUE(game->sGui->finishButton->gameObject().activeSelf());

    UndoAndLand();
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(game->sGui->comboCaption->text(), "1");
    EXPECT_EQ(turned->status, TCardStatus::DeckClosed);
    EXPECT_FALSE(turned->isTurnedOver);
    EXPECT_EQ(deck->GetCardsLeft(), 1);
    EXPECT_EQ(deck->GetLastDeckCard(), turned);
    EXPECT_LT((turned->transform().position() - place).Magnitude(), 1e-3f);
    EXPECT_EQ(game->deckUsing, 0);
    EXPECT_FALSE(deck->isOpenFromDeckAnimationNow);
    EXPECT_EQ(game->sGui->cardsLeftCaption->text(), "1");
    EXPECT_FALSE(game->sGui->finishButton->gameObject().activeSelf());
    EXPECT_EQ(deck->GetTopCard()->status, TCardStatus::DeckOpened);
}

TEST_F(Undo, ASecondUndoIsRefusedWhileTheFirstCardFliesBack)
{
    DealTable({{Plain(9)}, {Plain(10)}, {Plain(2)}}, {8});
    game->undosLeft = 2;
    PlayAndLand(At(0, 0));
    PlayAndLand(At(1, 0));
    PressUndo();
    RunFrames(1);
    PressUndo();
    EXPECT_EQ(History().undo.size(), 1u);
    EXPECT_EQ(game->undosLeft, 1);
    RunUntil([&] { return game->undosAnimCount == 0; });
    UndoAndLand();
    EXPECT_TRUE(History().undo.empty());
    EXPECT_EQ(Group(0).cards.size(), 1u);
    EXPECT_EQ(Group(1).cards.size(), 1u);
    // No undo left: the button is disabled and shows no number.
    EXPECT_EQ(game->undosLeft, 0);
    EXPECT_TRUE(game->sGui->undoButton->Disabled());
}

// Each case spoils an otherwise allowed undo; the refused undo changes nothing.
struct Refusal {
    const char* name;
    std::function<void(Undo&, s_Game&, s_LevelCard&)> spoil;
};

TEST_F(Undo, RefusedUndosChangeNothing)
{
    const std::vector<Refusal> cases{
        {"no undo left", [](Undo&, s_Game& g, s_LevelCard&) { g.undosLeft = 0; }},
        {"an undo flight runs", [](Undo&, s_Game& g, s_LevelCard&) { g.undosAnimCount = 1; }},
        {"the card is animating", [](Undo&, s_Game&, s_LevelCard& c) { c.isAnimating = true; }},
        {"the level is ending", [](Undo&, s_Game& g, s_LevelCard&) { g.updateInput = false; }},
        {"the results are open", [](Undo&, s_Game& g, s_LevelCard&) { g.sResults->isOpen = true; }},
        {"the history is empty", [](Undo& t, s_Game&, s_LevelCard&) { t.History().ClearAll(); }},
    };
    // The two stays on the table, so the level is not ending.
    DealTable({{Plain(9)}, {Plain(2)}}, {8});
    s_LevelCard* card = At(0, 0);
    PlayAndLand(card);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TUndoMove> kept = History().undo;
        game->undosLeft = 1;
        c.spoil(*this, *game, *card);
        const int left = game->undosLeft;
        PressUndo();
        RunFrames(2);
        EXPECT_EQ(game->undosLeft, left);
        EXPECT_EQ(deck->GetTopCard(), card);
        EXPECT_EQ(Group(0).cards.size(), 0u);
        game->undosAnimCount = 0;
        card->isAnimating = false;
        game->updateInput = true;
        game->sResults->isOpen = false;
        History().undo = kept;
    }
    // Unspoilt, the same undo goes through.
    UndoAndLand();
    EXPECT_EQ(At(0, 0), card);
}

TEST_F(Undo, AWildRowPlayIsRefusedWhileACardJoinsTheRowThenGoesBack)
{
    // A joker under a nine that is played, collected into the row, then played from there.
    DealTable({{Spec{15, TCardKind::Wild}, Plain(9)}, {Plain(2)}}, {8});
    game->undosLeft = 1;
    s_LevelCard* joker = At(0, 0);
    PlayAndLand(At(0, 1));
    RunUntil([&] { return joker->status == TCardStatus::WildInDeck; });
    Land(*joker);
    ASSERT_TRUE(joker->OnClick());
    Land(*joker);
    ASSERT_EQ(deck->GetTopCard(), joker);
    ASSERT_EQ(s_Player::CurrentData()->jokerUsed, 1);

    game->sWildCards->isWildAnimationNow = true;
    PressUndo();
    EXPECT_EQ(History().undo.size(), 2u);
    EXPECT_EQ(deck->GetTopCard(), joker);
    game->sWildCards->isWildAnimationNow = false;

    UndoAndLand();
    EXPECT_EQ(joker->status, TCardStatus::WildInDeck);
    EXPECT_EQ(game->sWildCards->GetWildCards().size(), 1u);
    EXPECT_EQ(s_Player::CurrentData()->wildCards, std::vector<std::int32_t>{15});
    EXPECT_EQ(s_Player::CurrentData()->jokerUsed, 0);
    EXPECT_TRUE(joker->Clickable());
    EXPECT_NE(deck->GetTopCard(), joker);
}

// A torch and a fire on piles of their own, a webbed card, and the spider with its web.
TEST_F(TableTest, TheBurningTorchUndonePutsBothCardsBackAndTheSpiderAtRestWithItsWebs)
{
    s_levelData data = Level(
        30, {{Kind(Card(-5, 0), TCardKind::Torch)}, {Kind(Card(0, 0), TCardKind::Fire)}, {Card(5, 0)}});
    (*data.cards)[2]->at(0).wrapped = true;
    data.spider.enabled = true;
    data.spider.position = {5, 3.5f, 0};
    data.spider.webs = std::vector<TSavedWeb>{{1, {5, 0.5f, 0}, {0, 0, 12}, {1.2f, 1.2f, 1}}};
    Play(data);
    s_Spider& spider = *s_Spider::instance;
    for (int k = 0; k < 1200 && spider.Appearing(); ++k) Frame();
    ASSERT_FALSE(spider.Appearing());
    game->undosLeft = 1;
    s_LevelCard* torch = level->GetComponentsInChildren<s_Group>(true)[0]->cards.at(0).get();
    s_LevelCard* fire = level->GetComponentsInChildren<s_Group>(true)[1]->cards.at(0).get();
    s_LevelCard* webbed = level->GetComponentsInChildren<s_Group>(true)[2]->cards.at(0).get();
    const platform::Vector3 rest = spider.RestingPoint();

    Press(On(*torch));
    Press(On(*fire));
    ASSERT_EQ(Cursor().picked, TPickedObject::BurningTorch);
    Press({rest.x, rest.y});
    ASSERT_TRUE(s_Spider::isSpiderAnimNow());
    // Not while the spider climbs away.
    game->sUndo->Undo();
    EXPECT_EQ(game->undosLeft, 1);
    for (int k = 0; k < 1200 && s_Spider::isSpiderAnimNow(); ++k) Frame();
    ASSERT_FALSE(webbed->cardInfo.wrapped);
    ASSERT_FALSE(torch->gameObject().activeSelf());

    game->sUndo->Undo();
    Frames(60);
    for (s_LevelCard* card : {torch, fire}) {
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(card->status, TCardStatus::Opened);
        EXPECT_TRUE(card->Clickable());
    }
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(level->GetComponentsInChildren<s_Group>(true)[static_cast<std::size_t>(g)]->cards.size(), 1u);
    EXPECT_TRUE(spider.gameObject().activeSelf());
    EXPECT_FALSE(spider.isAnimating);
    EXPECT_LT((spider.spiderTr->position() - rest).Magnitude(), 1e-3f);
    EXPECT_TRUE(webbed->cardInfo.wrapped);
    EXPECT_TRUE(webbed->webRend->gameObject().activeSelf());
    EXPECT_EQ(game->undosLeft, 0);
    // The torch can be lit again.
    Press(On(*torch));
    Press(On(*fire));
    EXPECT_EQ(Cursor().picked, TPickedObject::BurningTorch);
}

// A tool spent on its obstacle and taken back: the tool card lies in its group again, shown and
// free, and the obstacle is back on the card with its idle clip or its picture whole.
struct ToolCase {
    const char* name;
    TCardKind tool;
    std::function<void(s_levelData&)> obstacle; // on the second pile's card
    std::function<void(s_LevelCard&)> restored;
};

bool PlaysIdle(const platform::GameObject* picture, const char* clip)
{
    const auto* animation = picture ? picture->GetComponent<platform::Animation>() : nullptr;
    return picture && picture->activeSelf() && animation && animation->IsPlaying(clip);
}

class ToolUndo : public TableTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolUndo, PutsTheToolBackAndTheObstacleWithIt)
{
    const ToolCase& c = GetParam();
    s_levelData data = Level(30, {{Kind(Card(-5, 0), c.tool)}, {Card(0, 0)}});
    c.obstacle(data);
    Play(data);
    for (int k = 0; k < 1200 && s_Mists::isMistAnimNow(); ++k) Frame();
    game->undosLeft = 1;
    s_Group& tools = *level->GetComponentsInChildren<s_Group>(true)[0];
    s_LevelCard* tool = tools.cards.at(0).get();
    s_LevelCard* card = level->GetComponentsInChildren<s_Group>(true)[1]->cards.at(0).get();
    const TCardStatus status = card->status;

    Press(On(*tool));
    // The lamp goes onto the mist's area, which lies over the card.
    Press(On(*card));
    Frames(120);
    ASSERT_FALSE(tool->gameObject().activeSelf());
    ASSERT_EQ(game->sUndo->undo.size(), 1u);
    ASSERT_EQ(card->cardInfo.locked + (card->cardInfo.burned ? 1 : 0) + card->cardInfo.misted, 0);

    game->sUndo->Undo();
    Frames(60);
    EXPECT_EQ(std::ranges::count_if(tools.cards, [&](const auto& t) { return t.get() == tool; }), 1);
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_EQ(tool->status, TCardStatus::Opened);
    EXPECT_TRUE(tool->Clickable());
    EXPECT_EQ(card->status, status);
    c.restored(*card);
    EXPECT_EQ(game->undosLeft, 0);
    EXPECT_TRUE(game->sUndo->undo.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolUndo,
    ::testing::Values(ToolCase{"key", TCardKind::Key, [](s_levelData& d) { (*d.cards)[1]->at(0).locked = 1; },
                               [](s_LevelCard& c) {
    EXPECT_EQ(c.cardInfo.locked, 1);
    EXPECT_TRUE(PlaysIdle(c.lockedObjs[0].get(), "card_locked_idle_0"));
                               }},
                      ToolCase{"water", TCardKind::Water, [](s_levelData& d) { (*d.cards)[1]->at(0).burned = true; },
                               [](s_LevelCard& c) {
    EXPECT_TRUE(c.cardInfo.burned);
    EXPECT_TRUE(PlaysIdle(c.burnedObj.get(), "burned_card_idle_0"));
                               }},
    ToolCase{"lamp", TCardKind::Lamp,
             [](s_levelData& d) {
    (*d.cards)[1]->at(0).misted = 1;
    d.mists.enabled = true;
    TSavedMist mist;
    mist.clouds = std::vector<TSavedMistCloud>{{0, 1, {0, 1, 0}, {}, {1, 1, 1}, 1200}};
    mist.linkCards = std::vector<TSavedMistLinkCard>{{1, 0}};
    mist.box2d_size = {4, 3, 0};
    d.mists.mists = std::vector<TSavedMist>{mist};
             },
             [](s_LevelCard& c) {
    EXPECT_EQ(c.cardInfo.misted, 1);
    for (const auto* overlay : {c.mistRend_front.get(), c.mistRend_back.get()}) {
        ASSERT_NE(overlay, nullptr);
        EXPECT_FLOAT_EQ(overlay->alpha(), 1);
    }
    const s_MistCloud& cloud = *s_Mists::instance->mists[0]->sClouds[0];
    EXPECT_EQ(cloud.health, 1);
    EXPECT_TRUE(cloud.gameObject().activeSelf());
    }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
