#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"

#include "core/s_Const.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvent.h"
#include "platform/io/Paths.h"
#include "platform/math/OrthoView.h"
#include "platform/random/Random.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelFile.h"
#include "table/level/s_Level.h"
#include "table/level/s_levelData.h"
#include "table/panel/s_Gui.h"
#include "ui/menus/s_BacksPanel.h"
#include "ui/menus/s_IGM.h"
#include "ui/menus/s_Pause.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {
// Written by the platform's own formatter (fixtures/DealtLevel.cs): four groups of nine cards
// in three rows, 52 cards in all, so the deck gets 16.
constexpr const char* kLevelFixture = VELMORIA_TEST_DATA_DIR "/fixtures/dealt-level.bin";
constexpr int kTableCards = 36;
constexpr int kDeckCards = 52 - kTableCards;

std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game data folder of its own: the art of the source tree and the level file as the first
// level of the campaign.
class DataFolder {
public:
    DataFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "velmoria-game-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        root = pattern;
        fs::create_directory_symlink(fs::path(VELMORIA_SOURCE_ASSETS) / "art", root / "art");
        fs::create_directories(root / "Resources/Locations/Location_0");
        fs::copy_file(kLevelFixture, root / "Resources/Locations/Location_0/0.bytes");
    }
    ~DataFolder()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

class GameScreenTest : public ::testing::Test {
protected:
    GameScreenTest()
    {
        platform::Statics::ResetAll();
        platform::Paths::SetGameDataFolder(data.root);
        platform::SpriteLibrary::Clear();
        platform::Random::SetReproducible(2026);
        s_Player::New("player", "player.sav");
        // The screen is tested on its own, with no tutorial guiding the hand.
        s_Common::showTutorials = false;
        RegisterGameScreens(runtime);
    }
    ~GameScreenTest() override
    {
        platform::Random::ClearReproducible();
        platform::Paths::SetGameDataFolder({});
        platform::SpriteLibrary::Clear();
        platform::Statics::ResetAll();
    }

    std::vector<s_LevelCard*> TableCards() const
    {
        std::vector<s_LevelCard*> cards;
        for (auto* group : s_Game::instance->sLevel->GetComponentsInChildren<s_Group>(true))
            for (const auto& card : group->cards)
                if (card) cards.push_back(card.get());
        return cards;
    }
    // Frames until the deal has given the table to the player; -1 if it never does.
    int DealFrames(int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            host.RunFrame();
            if (!s_Common::inputIsBlocked) return frame;
        }
        return -1;
    }

    DataFolder data;
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
};

TEST_F(GameScreenTest, TheFixtureIsTheLevelWeThinkItIs)
{
    const auto level = LevelFile::Read(ReadAll(kLevelFixture));
    ASSERT_TRUE(level.cards.has_value());
    ASSERT_EQ(level.cards->size(), 4u);
    int cards = 0;
    for (const auto& group : *level.cards) cards += group ? static_cast<int>(group->size()) : 0;
    EXPECT_EQ(cards, kTableCards);
    EXPECT_EQ(level.cardsCount, 52);
}

TEST_F(GameScreenTest, ALevelFileLoadsThroughItsLocationScreenAndDeals)
{
    ASSERT_TRUE(PlayLevel(runtime, 0));
    EXPECT_EQ(runtime.activeSceneName(), "Location_0");
    auto* game = s_Game::instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameObject().name(), "Game");
    EXPECT_FALSE(s_Game::doLoad);
    EXPECT_EQ(game->sLevel->fileName, "0");

    host.RunFrame();
    // Dealing: the table is the player's only once every card has landed.
    EXPECT_TRUE(s_Common::inputIsBlocked);
    auto* deck = game->sDeck.get();
    ASSERT_EQ(deck->GetCardsLeft(), kDeckCards - 1);
    ASSERT_NE(deck->GetTopCard(), nullptr);
    EXPECT_EQ(game->sLevel->startAnimCardsCount, kTableCards + kDeckCards);
    EXPECT_EQ(game->sGui->cardsLeftCaption->text(), "0");

    const int frames = DealFrames(600);
    ASSERT_GT(frames, 60);
    EXPECT_EQ(game->sLevel->startAnimCardsCount, 0);

    const auto cards = TableCards();
    ASSERT_EQ(static_cast<int>(cards.size()), kTableCards);
    int open = 0;
    for (auto* card : cards) {
        EXPECT_FALSE(card->isAnimating);
        EXPECT_NEAR((card->transform().position() - card->startPos).Magnitude(), 0, 1e-3f);
        open += card->status == TCardStatus::Opened;
    }
    // The two front cards of each group lie free.
    EXPECT_EQ(open, 8);

    auto* target = deck->GetTopCard();
    EXPECT_FALSE(target->isAnimating);
    EXPECT_TRUE(target->isTurnedOver);
    EXPECT_EQ(target->status, TCardStatus::DeckOpened);
    EXPECT_NEAR((target->transform().position() - deck->topCardPlace->position()).Magnitude(), 0, 1e-3f);
    std::set<int> shown;
    for (const auto& card : deck->GetDeckCards()) {
        EXPECT_EQ(card->status, TCardStatus::DeckClosed);
        EXPECT_NEAR((card->transform().localPosition() - card->startLocalPos).Magnitude(), 0, 1e-3f);
        if (card->gameObject().activeSelf()) shown.insert(card->z);
    }
    // Fifteen left: the fan, the first stacked card and the top of the stack.
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 14}));
    // Every deck card that landed has been counted; the first target is no longer the deck's.
    EXPECT_EQ(game->sGui->cardsLeftCaption->text(), std::to_string(kDeckCards - 1));
}

TEST_F(GameScreenTest, TheRowShowsTheFirstSevenCardsOfTheProfile)
{
    s_Player::CurrentData()->wildCards = {2, 3, 4, 15, 6, 7, 8, 9, 10};
    ASSERT_TRUE(PlayLevel(runtime, 0));
    ASSERT_GT(DealFrames(600), 0);
    for (int frame = 0; frame < 90; ++frame) host.RunFrame();

    const auto& row = s_Game::instance->sWildCards->GetWildCards();
    ASSERT_EQ(row.size(), 7u);
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->cardInfo.number, (std::array{2, 3, 4, 15, 6, 7, 8})[i]);
        EXPECT_EQ(row[i]->status, TCardStatus::WildInDeck);
        EXPECT_TRUE(row[i]->Clickable());
    }
    // The profile keeps all nine.
    EXPECT_EQ(s_Player::CurrentData()->wildCards.size(), 9u);
}

TEST_F(GameScreenTest, ADeckOfOneCardStillGivesTheTableToThePlayer)
{
    // One table card and one deck card: the deck card becomes the target and the deck is
    // empty when the landings are spread over it.
    s_levelData level;
    level.cardsCount = 2;
    s_cardData card;
    card.position.y = 1;
    card.scale = {1, 1, 1};
    level.cards = std::vector<std::optional<std::vector<s_cardData>>>{std::vector<s_cardData>{card}};
    const auto bytes = LevelFile::Write(level);
    std::ofstream(data.root / "Resources/Locations/Location_0/1.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    ASSERT_TRUE(PlayLevel(runtime, 1));
    auto* deck = s_Game::instance->sDeck.get();
    // The target still waits its 0.3 s of the spread at the start point below the table.
    for (int frame = 0; frame < 10; ++frame) host.RunFrame();
    ASSERT_NE(deck->GetTopCard(), nullptr);
    EXPECT_NEAR((deck->GetTopCard()->transform().localPosition() - s_Const::startAnimStartPosForDeckCards).Magnitude(),
                0, 1e-4f);
    EXPECT_GT(DealFrames(600), 0);
    EXPECT_EQ(deck->GetCardsLeft(), 0);
    ASSERT_NE(deck->GetTopCard(), nullptr);
    EXPECT_FALSE(deck->GetTopCard()->isAnimating);
}

TEST_F(GameScreenTest, LevelsOutsideTheCampaignAreRefused)
{
    EXPECT_FALSE(PlayLevel(runtime, -1));
    EXPECT_FALSE(PlayLevel(runtime, 280));
    EXPECT_FALSE(s_Game::doLoad);
    EXPECT_EQ(s_Game::instance.get(), nullptr);
    // Level 41 is the second level of the second location.
    EXPECT_TRUE(PlayLevel(runtime, 41));
    EXPECT_EQ(runtime.activeSceneName(), "Location_1");
}

// Every location lays its table in its own cloth, framed by its own tabletop.
TEST_F(GameScreenTest, EachLocationLaysItsOwnTable)
{
    for (int location = 0; location <= s_Common::maxLocation_ce; ++location) {
        SCOPED_TRACE(location);
        ASSERT_TRUE(runtime.LoadScene(LocationScreenName(location)));
        std::map<std::string, std::string> art;
        runtime.activeScene().Traverse([&art](platform::GameObject& object) {
            if (const auto* sprite = object.GetComponent<platform::SpriteRenderer>(); sprite && sprite->sprite())
                art[object.name()] = sprite->sprite()->Name();
        });
        const std::string folder = "locations/" + std::to_string(location) + "/";
        EXPECT_EQ(art["background"], folder + "felt");
        EXPECT_EQ(art["rim"], folder + "tabletop");
        EXPECT_EQ(art["left"], folder + "tabletop");
        EXPECT_EQ(art["top"], folder + "tabletop_tall");
        const auto felt = platform::SpriteLibrary::Get(folder + "felt");
        ASSERT_TRUE(felt);
        EXPECT_EQ(felt->PixelSize(), (platform::Vector2{1920, 1080})) << "the whole design canvas";
        EXPECT_EQ(platform::SpriteLibrary::Get(folder + "tabletop_tall")->PixelSize(), (platform::Vector2{1940, 3120}));
    }
}

TEST_F(GameScreenTest, ADealtLevelIsDrawnOnTheTable)
{
    s_Player::CurrentData()->wildCards = {7, 15, 3};
    ASSERT_TRUE(PlayLevel(runtime, 0));
    ASSERT_GT(DealFrames(600), 0);
    for (int frame = 0; frame < 90; ++frame) host.RunFrame();
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    renderer.Render(runtime.activeScene(), *canvas);
    const auto picture = canvas->ReadPixels();
    if (const char* out = std::getenv("VELMORIA_DEALT_LEVEL_PNG")) {
        ASSERT_TRUE(picture.SavePng(out));
    }

    // Share of the pixels in a world rectangle that pass a test.
    const auto share = [&](platform::Vector2 from, platform::Vector2 to, auto&& test) {
        int hits = 0, all = 0;
        for (float y = from.y; y < to.y; y += 0.04f)
            for (float x = from.x; x < to.x; x += 0.04f, ++all)
                hits += test(picture.GetPixel(static_cast<int>((x + 9.6f) * 100), static_cast<int>((5.4f - y) * 100)));
        return static_cast<float>(hits) / static_cast<float>(all);
    };
    // The harbour's sea-blue cloth.
    const auto felt = [](platform::Color c) { return c.g > c.r + 0.1f && c.b > c.r + 0.1f && c.r < 0.4f; };
    const auto paper = [](platform::Color c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.7f; };
    // The open middle of the table is bare felt; the free front card of the first group and
    // the target on the open pile show their ivory paper.
    EXPECT_GT(share({-1.0f, -2.2f}, {1.0f, -1.2f}, felt), 0.95f);
    EXPECT_GT(share({-8.0f, -0.8f}, {-6.8f, 1.0f}, paper), 0.3f);
    const auto pile = s_Game::instance->sDeck->topCardPlace->position();
    EXPECT_GT(share({pile.x - 0.7f, pile.y - 1.0f}, {pile.x + 0.7f, pile.y + 1.0f}, paper), 0.3f);
    // The row fans out right of the pile, inside the table.
    const auto rowAt = s_Game::instance->sWildCards->transform().position();
    EXPECT_LT(share({rowAt.x - 0.3f, rowAt.y}, {rowAt.x + 2.5f, rowAt.y + 1.4f}, felt), 0.5f);
}
} // namespace

TEST_F(GameScreenTest, ReplayAndTheNextLevelBuildAFreshGameScreen)
{
    ASSERT_TRUE(PlayLevel(runtime, 0));
    ASSERT_GT(DealFrames(600), 0);
    platform::Ref<s_Game> first = s_Game::instance;
    first->combo = 4;

    s_Game::RecreateGameScreen();
    host.RunFrame();
    EXPECT_FALSE(first);
    ASSERT_NE(s_Game::instance.get(), nullptr);
    EXPECT_EQ(s_Game::instance->gameObject().name(), "Game");
    EXPECT_EQ(s_Game::instance->combo, 0);
    EXPECT_FALSE(s_Game::doLoad);
    EXPECT_EQ(s_Game::instance->sLevel->fileName, "0");
    EXPECT_EQ(TableCards().size(), static_cast<std::size_t>(kTableCards));

    // The next level of the same location; this folder has no such file, so its table stays
    // empty and the failure is logged.
    platform::Ref<s_Game> second = s_Game::instance;
    s_Game::NextLevel();
    host.RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(s_Game::loadLevel, 1);
    EXPECT_EQ(s_Game::loadLocation, 0);
    ASSERT_NE(s_Game::instance.get(), nullptr);
    EXPECT_TRUE(TableCards().empty());
}

TEST_F(GameScreenTest, ADealtTableAtRestRunsNoFramesUntilInput)
{
    ASSERT_TRUE(PlayLevel(runtime, 0));
    ASSERT_GT(DealFrames(600), 0);
    int settle = 0;
    while (runtime.NextFrameDemand().now && settle < 600) {
        host.RunFrame();
        ++settle;
    }
    ASSERT_FALSE(runtime.NextFrameDemand().now) << "still busy after the deal";
    EXPECT_EQ(runtime.NextFrameDemand().wakeIn, platform::FrameDemand::kNever);

    backend.SetResting(true);
    const std::int64_t now = platform::Time::frameCount();
    const std::int64_t drawn = backend.framesDrawn();
    backend.QuitAfter(now + 600);
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(backend.framesDrawn(), drawn);
    EXPECT_EQ(backend.framesRested(), 600);

    // A pointer moving over the table wakes it; it rests again once the hover has settled.
    const platform::Vector3 card = TableCards().back()->transform().position();
    const platform::Vector2 design{platform::OrthoView::kDesignWidth, platform::OrthoView::kDesignHeight};
    backend.At(now + 610,
               platform::InputEvent::PointerMoved(platform::OrthoView{}.WorldToScreen({card.x, card.y}, design)));
    backend.QuitAfter(now + 1200);
    const std::int64_t ran = host.Run();
    EXPECT_GE(ran, 2);
    EXPECT_LT(ran, 120);
    EXPECT_EQ(backend.framesDrawn(), drawn + ran);
}

namespace {

// The in-game panels of the location screen.
class PauseTest : public GameScreenTest {
protected:
    void Play()
    {
        ASSERT_TRUE(PlayLevel(runtime, 0));
        ASSERT_GT(DealFrames(600), 0);
    }
    void Key(platform::Key iKey)
    {
        const std::int64_t next = platform::Time::frameCount() + 1;
        backend.At(next, platform::InputEvent::KeyDown(iKey));
        backend.At(next + 1, platform::InputEvent::KeyUp(iKey));
        host.RunFrame();
        host.RunFrame();
    }
    void Frames(int iCount)
    {
        for (int i = 0; i < iCount; ++i) host.RunFrame();
    }
};

TEST_F(PauseTest, ChoosingACardBackTurnsEveryCardOnTheTableAtOnce)
{
    Play();
    s_BacksPanel& backs = *s_Pause::instance->sBacksPanel;
    for (int back : {3, 1}) {
        backs.ChooseBack(back);
        EXPECT_EQ(s_Player::saveData.backKind, back);
        const platform::SpritePtr drawn = s_Templates::instance->pBacks[static_cast<std::size_t>(back)];
        for (const s_LevelCard* card : TableCards()) EXPECT_EQ(card->backRend->sprite(), drawn);
        for (const auto& card : s_Game::instance->sDeck->GetComponentsInChildren<s_Card>(true))
            EXPECT_EQ(card->backRend->sprite(), drawn);
        for (std::size_t tick = 0; tick < backs.checkedBacks.size(); ++tick)
            EXPECT_EQ(backs.checkedBacks[tick]->activeSelf(), static_cast<int>(tick) == back);
    }
    // A back the table does not have is refused.
    backs.ChooseBack(s_Const::backsCount);
    EXPECT_EQ(s_Player::saveData.backKind, 1);
}

TEST_F(PauseTest, TheInGameMenuStopsTheMoveTimerAndTheClockUntilItCloses)
{
    s_Player::saveData.difficulty = 1;
    Play();
    s_Game::instance->MoveWasMade();
    Frames(70);
    const int running = s_Player::time;
    EXPECT_LT(running, s_Const::moveTime);

    Key(platform::Key::Escape);
    s_IGM& menu = *s_IGM::instance;
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(platform::Time::timeScale(), 0);
    Frames(200);
    EXPECT_EQ(s_Player::time, running);

    Key(platform::Key::Escape);
    Frames(60);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    Frames(70);
    EXPECT_LT(s_Player::time, running);
}

TEST_F(PauseTest, ReplayFromTheMenuDealsTheLevelAgainOnAFreshScreenWithTheClockRunning)
{
    Play();
    const s_Game* before = s_Game::instance.get();
    s_Gui& gui = *s_Game::instance->sGui;
    gui.MenuButtonClick();
    Frames(60);
    s_IGM& menu = *s_IGM::instance;
    ASSERT_TRUE(menu.IsOpen());
    menu.DoReplay();
    Frames(2);
    EXPECT_NE(s_Game::instance.get(), before);
    EXPECT_EQ(s_Game::instance->sLevel->level, 0);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_GT(DealFrames(600), 0);
}

} // namespace
