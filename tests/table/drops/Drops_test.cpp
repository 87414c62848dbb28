#include "table/cards/MatchingFixture.h"

#include "platform/io/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/drops/s_Coin.h"
#include "table/drops/s_Mana.h"
#include "table/game/CameraTemplate.h"
#include "table/game/GameTemplate.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_LightUp.h"
#include "table/results/s_Results.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

Spec Carrying(Spec card, int money, int mana)
{
    card.money = money;
    card.mana = mana;
    return card;
}

template <class Piece>
int Alive(const std::vector<platform::Ref<Piece>>& pieces)
{
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.get(); }));
}

bool Shown(const platform::Ref<platform::SpriteRenderer>& part)
{
    return part && part->gameObject().activeInHierarchy();
}

class Drops : public Matching {
protected:
    // The game screen made again, as the results' replay does; the profile stays.
    void Replay()
    {
        platform::Destroy(&game->gameObject());
        host.RunFrame();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        deck = game->sDeck.get();
    }
};

TEST_F(Drops, PiecesLeaveWithTheCardOneByOneAndPayEachOnArrival)
{
    DealTable({{Carrying(Plain(4), 3, 2)}}, {5, 9});
    s_LevelCard* card = At(0, 0);
    ASSERT_EQ(card->coins.size(), 3u);
    ASSERT_EQ(card->manaBottles.size(), 2u);
    EXPECT_TRUE(Shown(card->backLightFx));
    EXPECT_EQ(card->backLightFx->color(), card->backManaLight);
    const std::vector<platform::Ref<s_Coin>> coins = card->coins;
    const std::vector<platform::Ref<s_Mana>> bottles = card->manaBottles;
    for (const auto& coin : coins) EXPECT_FALSE(coin->gameObject().activeSelf());
    const int money = Data().money, mana = Data().mana, coinsCollected = Data().coinsCollected;

    ASSERT_TRUE(card->OnClick());
    EXPECT_TRUE(card->coins.empty());
    EXPECT_TRUE(card->manaBottles.empty());
    EXPECT_FALSE(Shown(card->backLightFx));
    EXPECT_EQ(game->flyingResources, 5);
    for (const auto& coin : coins) {
        EXPECT_TRUE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->transform().parent(), &game->transform()); // no longer follows the card
    }

    // Coins leave at 0, 0.25 and 0.5 s, bottles at 0.5 and 0.75 s, each popping for 0.2 s
    // before it flies: at 0.4 s only the first coin is under way, at 0.6 s the second too.
    std::vector<platform::Ref<s_Drop>> pieces(coins.begin(), coins.end());
    pieces.insert(pieces.end(), bottles.begin(), bottles.end());
    std::vector<platform::Vector3> start;
    for (const auto& piece : pieces) start.push_back(piece->transform().position());
    for (auto [frames, underWay] : {std::pair{24, 1u}, std::pair{12, 2u}}) {
        RunFrames(frames);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            EXPECT_EQ(pieces[k]->transform().position() != start[k], k < underWay) << "piece " << k;
    }

    // Every frame the purse holds exactly what has landed.
    bool flashed = false;
    for (int frame = 0; frame < 600 && game->flyingResources > 0; ++frame) {
        host.RunFrame();
        const int coinsLanded = 3 - Alive(coins), bottlesLanded = 2 - Alive(bottles);
        // The results, open once the last lands, add the card bonus.
        ASSERT_EQ(Data().money - money, 75 * coinsLanded + game->sResults->cardBonus);
        ASSERT_EQ(Data().mana - mana, bottlesLanded);
        ASSERT_EQ(game->flyingResources, Alive(coins) + Alive(bottles));
        flashed = flashed || game->sGui->moneyLightUp->lightRend->gameObject().activeSelf();
    }
    EXPECT_EQ(game->flyingResources, 0);
    EXPECT_EQ(game->money, 225);
    EXPECT_EQ(game->mana, 2);
    EXPECT_EQ(Data().coinsCollected - coinsCollected, 225 + game->sResults->cardBonus);
    EXPECT_EQ(Data().manaCollected, 2);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(game->sGui->manaCaption->text(), std::to_string(Data().mana));
    // The flashes end dark and hidden.
    RunFrames(70);
    EXPECT_FALSE(game->sGui->moneyLightUp->lightRend->gameObject().activeSelf());
    EXPECT_FALSE(game->sGui->manaLightUp->lightRend->gameObject().activeSelf());
}

// The last card leaves by a play (its flight ends before its pieces land) and by a hammer (it
// is gone in the click that sends its pieces): either way the results wait for the last piece.
TEST_F(Drops, TheLevelEndWaitsForTheLastPiece)
{
    for (TCardKind kind : {TCardKind::Default, TCardKind::Hummer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        s_Player::New("Tester", ""); // the same card again, never paid
        Replay();
        Spec last = Carrying(Plain(4), 2, 1);
        last.kind = kind;
        DealTable({{last}}, {5, 9});
        s_Results& results = *game->sResults;
        ASSERT_EQ(At(0, 0)->coins.size(), 2u);
        ASSERT_TRUE(At(0, 0)->OnClick());
        ASSERT_EQ(game->flyingResources, 3);
        const int money = Data().money;
        for (int frame = 0; frame < 600 && game->flyingResources > 0; ++frame) {
            ASSERT_FALSE(results.isOpen);
            host.RunFrame();
        }
        EXPECT_EQ(game->flyingResources, 0);
        EXPECT_EQ(Data().money - money, 150 + results.cardBonus);
        EXPECT_TRUE(results.isOpen);
    }
}

TEST_F(Drops, AReplayPaysNothingForCardsPaidBeforeOnTheSameDifficulty)
{
    DealTable({{Carrying(Plain(4), 1, 1), Carrying(Plain(7), 2, 0)}}, {8, 9});
    ASSERT_TRUE(At(0, 1)->OnClick()); // the 7 on top, matched onto the 8
    RunUntil([&] { return game->flyingResources == 0 && !At(0, 0)->isRotating; });

    struct Case {
        int difficulty;
        bool paidBefore;
    } const cases[] = {{0, true}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        s_Player::saveData.difficulty = c.difficulty;
        Replay();
        DealTable({{Carrying(Plain(4), 1, 1), Carrying(Plain(7), 2, 0)}}, {8, 9});
        s_LevelCard* seven = At(0, 1);
        EXPECT_EQ(seven->coins.size(), c.paidBefore ? 0u : 2u);
        EXPECT_EQ(Shown(seven->backLightFx), !c.paidBefore);
        EXPECT_EQ(game->moneyCollected, c.paidBefore ? 150 : 0);
        // The card below was never matched: it still carries its coin and bottle.
        EXPECT_EQ(At(0, 0)->coins.size(), 1u);
        EXPECT_EQ(At(0, 0)->manaBottles.size(), 1u);

        const int money = Data().money;
        ASSERT_TRUE(seven->OnClick());
        EXPECT_EQ(game->flyingResources, c.paidBefore ? 0 : 2);
        RunUntil([&] { return game->flyingResources == 0; });
        EXPECT_EQ(Data().money - money, c.paidBefore ? 0 : 150);
    }
}

TEST_F(Drops, AFrozenCardPaysOnItsOwnMatchNotOnItsCopys)
{
    Spec frozen = Carrying(Plain(4), 1, 1);
    frozen.freezed = true;
    DealTable({{frozen}}, {5, 3, 9});
    s_LevelCard* card = At(0, 0);
    const int money = Data().money;

    ASSERT_TRUE(card->OnClick());
    EXPECT_EQ(game->flyingResources, 0);
    EXPECT_EQ(card->coins.size(), 1u);
    EXPECT_TRUE(Shown(card->backLightFx));
    Land(*deck->GetTopCard());
    EXPECT_EQ(Data().money, money);

    TurnDeck();
    Land(*deck->GetTopCard());
    ASSERT_TRUE(card->OnClick());
    EXPECT_EQ(game->flyingResources, 2);
    RunUntil([&] { return game->flyingResources == 0; });
    EXPECT_EQ(Data().money - money, 75 + game->sResults->cardBonus);
    EXPECT_EQ(Data().manaCollected, 1);
}

// Pieces in flight drawn over the table: coins gold, bottles blue, above the cards they left.
// VELMORIA_DROPS_PNG names a file for the picture.
TEST_F(Drops, PiecesInFlightAreDrawnAboveTheTable)
{
    platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
    platform::Instantiate(MakeCameraTemplate());
    DealTable({{Plain(9), Carrying(Plain(4), 3, 2)}, {Plain(9), Carrying(Plain(3), 2, 2)}, {Plain(9), Plain(8)}},
              {5, 9});
    std::vector<platform::Ref<s_Coin>> coins;
    std::vector<platform::Ref<s_Mana>> bottles;
    for (const s_LevelCard* card : {At(0, 1), At(1, 1)}) {
        coins.insert(coins.end(), card->coins.begin(), card->coins.end());
        bottles.insert(bottles.end(), card->manaBottles.begin(), card->manaBottles.end());
    }
    ASSERT_TRUE(At(0, 1)->OnClick());
    RunFrames(20);
    ASSERT_TRUE(At(1, 1)->OnClick()); // the 3 on the 4 just played
    RunFrames(42);
    ASSERT_GT(game->flyingResources, 0);

    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    renderer.Render(runtime.activeScene(), *canvas);
    const auto picture = canvas->ReadPixels();
    if (const char* out = std::getenv("VELMORIA_DROPS_PNG")) {
        ASSERT_TRUE(picture.SavePng(out));
    }

    // 100 pixels a world unit on the design canvas, y down from the top.
    const auto pixel = [&](const platform::Transform& at) {
        const platform::Vector3 p = at.position();
        return picture.GetPixel(static_cast<int>(960 + 100 * p.x), static_cast<int>(540 - 100 * p.y));
    };
    int gold = 0, blue = 0;
    for (const auto& coin : coins) {
        if (!coin) continue;
        const platform::Color c = pixel(coin->transform());
        gold += c.r > c.b + 0.25f;
    }
    for (const auto& bottle : bottles) {
        if (!bottle) continue;
        const platform::Color c = pixel(bottle->transform());
        blue += c.b > c.g && c.b > c.r; // the felt is green
    }
    EXPECT_GT(gold, 0);
    EXPECT_GT(blue, 0);
    platform::Paths::SetGameDataFolder({});
}

} // namespace
