/*
 * Plays a dealt level by simulated clicks until nothing is left to do, then reads off the result.
 * Run builds a new simulation for each seed and hands it to Play; Play waits for an idle table,
 * asks Step for one action and turns to undo when Step finds none; End closes the game and fills
 * in the outcome. The table is reached through the s_Game singleton, which Play and End look up
 * again after each wait.
 */
#include "velmoria-tool/sim/Autoplay.h"

#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"
#include "velmoria-tool/json/RecordJson.h"
#include "velmoria-tool/sim/Choice.h"

#include <algorithm>
#include <array>

namespace tool {

namespace {

bool ResultsOpen(const s_Game& game)
{
    const s_Results* results = game.sResults.get();
    return results && results->isOpen;
}

} // namespace

// Dereferences s_Game::instance without a test, so the caller must know that it is set, as Play
// does just before the call.
bool Autoplay::Step(Simulation& sim)
{
    s_Game& game = *s_Game::instance;
    const s_Level* level = game.sLevel.get();
    const s_Deck* deck = game.sDeck.get();
    const s_WildCards* row = game.sWildCards.get();
    // With input off or a part of the table missing this reports nothing to do, and Play then
    // treats the game as stuck.
    if (!level || !deck || !row || !game.updateInput) return false;
    // A free key, water, scythe, lamp or torch is spent at once on what it clears, as a careless
    // player does too: such a tool only takes an obstacle away. These choices take two clicks or more.
    for (const Choice& choice : Choice::List())
        if (choice.clicks.size() > 1) {
            // Stop after one choice, since its clicks change the table that the rest of the list
            // describes. One-click choices, the hammer among them, are left to the code below.
            choice.Play(sim);
            return true;
        }

    const s_LevelCard* top = deck->GetTopCard();
    const auto cards = Choice::FreeCards();

    if (top)
        for (s_LevelCard* card : cards)
            if (card->cardInfo.kind == TCardKind::Hummer || s_Game::CompareCards(card, top)) {
                // Group order decides between several matches. A hammer needs no match, yet it too
                // is reached only while the deck shows a top card.
                sim.ClickCard(card->groupIndex, card->indexInGroup);
                return true;
            }

    // The row card that gives the most matches, a joker counting as giving them all.
    int best = -1;
    // Starting at 0 with a strict comparison below, a row card without a match is never picked and
    // the lowest slot wins a tie: counts 0, 2, 2 pick slot 1.
    int bestMatches = 0;
    const auto& wild = row->GetWildCards();
    for (std::size_t k = 0; k < wild.size(); ++k) {
        if (!wild[k]) continue;
        int matches = 0;
        for (const s_LevelCard* card : cards)
            matches += s_Game::CompareCardsNum(card->cardInfo.number, wild[k]->cardInfo.number);
        if (matches > bestMatches) {
            best = static_cast<int>(k);
            bestMatches = matches;
        }
    }
    if (best >= 0) {
        sim.ClickWild(best);
        return true;
    }
    if (deck->GetCardsLeft() > 0) {
        sim.ClickDeck();
        return true;
    }
    return false;
}

// Steps and undos both count as actions, since both reach the loop's increment: 30 steps and 2
// undos give 32. The finish click in End is not counted.
Autoplay::Outcome Autoplay::Play(Simulation& sim, bool useUndo)
{
    Outcome outcome;
    for (; outcome.actions < kActionLimit; ++outcome.actions) {
        sim.WaitIdle();
        if (!s_Game::instance || ResultsOpen(*s_Game::instance)) break;
        if (Step(sim)) continue;
        // Stuck: take the last move back and try again; the undos left bound the retries.
        const s_Undo* undo = s_Game::instance->sUndo.get();
        if (!useUndo || !undo || !undo->Allowed()) break;
        sim.ClickUndo();
    }
    // The local outcome only carries the count; End builds the one returned, whose seed stays 0
    // until Run sets it.
    return End(sim, outcome.actions);
}

Autoplay::Outcome Autoplay::End(Simulation& sim, int actions)
{
    Outcome outcome;
    outcome.actions = actions;
    s_Game* game = s_Game::instance.get();
    if (game && !ResultsOpen(*game) && game->updateInput) {
        try {
            sim.ClickFinish();
        } catch (const SimError&) {
            // No finish button yet: the game ends with what is left.
        }
    }
    sim.WaitIdle();
    // Look the instance up again, as the frames run by the wait may have changed it.
    game = s_Game::instance.get();
    if (game && ResultsOpen(*game)) {
        outcome.stars = game->sResults->givenStars;
        outcome.cardBonus = game->sResults->cardBonus;
    }
    if (game && game->sLevel) outcome.cardsLeft = game->sLevel->GetLevelCardsLeft();
    if (game) outcome.coins = game->money;
    return outcome;
}

void Autoplay::Run(int level, std::uint64_t seed, int games, const std::filesystem::path& dataFolder, std::ostream& out,
                   bool useUndo)
{
    constexpr int kLevelsPerLocation = 40;
    std::array<int, 4> stars{};
    int unfinished = 0;
    int cleared = 0;
    long cardsLeft = 0;
    long coins = 0;
    long cardBonus = 0;
    for (int k = 0; k < games; ++k) {
        Simulation sim(seed + static_cast<std::uint64_t>(k), dataFolder);
        // Integer division gives the location: level 39 lies in location 0, level 85 in location
        // 2.
        sim.PlayLevel(level / kLevelsPerLocation, level);
        sim.FinishDialogs();
        Outcome outcome = Autoplay::Play(sim, useUndo);
        outcome.seed = seed + static_cast<std::uint64_t>(k);
        // The clamp keeps the index inside the four counters. A game without results counts as
        // unfinished, not as 0 stars.
        if (outcome.stars) ++stars[static_cast<std::size_t>(std::clamp(*outcome.stars, 0, 3))];
        else
            ++unfinished;
        cardsLeft += outcome.cardsLeft;
        coins += outcome.coins;
        cardBonus += outcome.cardBonus;
        cleared += outcome.cardsLeft == 0;
        out << Json{{"game", k + 1},
                    {"seed", outcome.seed},
                    {"stars", outcome.stars ? Json(*outcome.stars) : Json(nullptr)},
                    {"cardsLeft", outcome.cardsLeft},
                    {"actions", outcome.actions},
                    {"coins", outcome.coins},
                    {"cardBonus", outcome.cardBonus}}
                   .dump()
            << std::endl;
    }
    // The averages cover unfinished games too. The casts keep the fraction: 7 cards left over 2
    // games give 3.5.
    out << Json{{"games", games},
                {"cleared", cleared},
                {"stars", stars},
                {"unfinished", unfinished},
                {"averageCardsLeft", games > 0 ? static_cast<double>(cardsLeft) / games : 0.0},
                {"averageCoins", games > 0 ? static_cast<double>(coins) / games : 0.0},
                {"averageCardBonus", games > 0 ? static_cast<double>(cardBonus) / games : 0.0}}
               .dump()
        << std::endl;
}

} // namespace tool
