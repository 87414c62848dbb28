/*
 * Plays campaign levels back to back in one simulation and writes JSON lines on memory use, so
 * growth from level to level can be read off the output. Soak::Run sets up a new profile for each
 * level, deals it and hands it to PlayOne, which mixes undos, bonuses and ordinary choices until
 * the table stops taking input, nothing is left to play or the action limit is reached. The
 * helpers read the live game through s_Game::instance, while actions go through the shared
 * Simulation. Progress lines come at intervals, and a summary closes the run.
 */
#include "velmoria-tool/sim/Soak.h"

#include "core/s_Const.h"
#include "platform/io/Resources.h"
#include "profile/s_Player.h"
#include "table/game/s_Game.h"
#include "table/level/LevelFile.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"
#include "velmoria-tool/json/RecordJson.h"
#include "velmoria-tool/sim/Autoplay.h"
#include "velmoria-tool/sim/Choice.h"
#include "velmoria-tool/sim/Simulation.h"

#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <set>
#include <vector>

// The sanitizer's own count of the heap in use, where the program is built with it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace tool {

namespace {

// Level numbers run across the whole campaign, so the location is the quotient: level 85 gives 85
// / 40 = 2.
constexpr int kCampaignLevels = 280;
constexpr int kLevelsPerLocation = 40;
constexpr int kReportEvery = 100;
// Every this many moves one is taken back while the level allows it.
constexpr int kUndoEvery = 7;

// The second field of statm counts pages, hence the page size: 25600 pages of 4096 bytes give 100
// MB. An unreadable file gives 0.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Json Memory()
{
    Json memory{{"residentMB", ResidentMegabytes()}};
    // A weak symbol that nothing defines has a null address, so without the sanitizer the heapMB
    // key is absent.
    if (__sanitizer_get_current_allocated_bytes)
        memory["heapMB"] = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
    return memory;
}

// An open results panel or a table with no level cards left does not count as held, so FireBonus
// stops waiting once the level is over.
bool InputHeld()
{
    const s_Game* game = s_Game::instance.get();
    return game && !game->updateInput && !(game->sResults && game->sResults->isOpen) && game->sLevel &&
           game->sLevel->GetLevelCardsLeft() > 0;
}

// Fires the first charged bonus; false when none is. A bonus that keeps its charge when pressed
// (a card changer with no open card) is not pressed again in this level.
bool FireBonus(Simulation& sim, std::set<std::size_t>& refused)
{
    const s_Game* game = s_Game::instance.get();
    const s_Gui* panel = game ? game->sGui.get() : nullptr;
    if (!panel) return false;
    for (std::size_t k = 0; k < panel->bonuses.size(); ++k) {
        const s_GuiBonus* bonus = panel->bonuses[k].get();
        if (!bonus || !bonus->IsActive() || refused.count(k) != 0) continue;
        try {
            sim.ClickBonus(static_cast<int>(k));
        } catch (const SimError&) {
            // Not added to refused, so a later action tries it again.
            continue; // shown but not pressable yet
        }
        // The shuffle and the bolts hold the table's input beyond what the table's rest shows.
        for (int frames = 0; frames < Simulation::kIdleFrameLimit && InputHeld(); ++frames) sim.RunFrames(1);
        sim.WaitIdle();
        if (bonus->IsActive()) refused.insert(k);
        return true;
    }
    return false;
}

Autoplay::Outcome PlayOne(Simulation& sim)
{
    int actions = 0;
    std::set<std::size_t> refused;
    for (; actions < Autoplay::kActionLimit; ++actions) {
        sim.WaitIdle();
        const s_Game* game = s_Game::instance.get();
        if (!game || !game->updateInput || (game->sResults && game->sResults->isOpen)) break;
        const s_Undo* undo = game->sUndo.get();
        // With kUndoEvery at 7 this holds at actions 6, 13, 20 and so on. The undo itself uses up
        // an action, so the next pass moves on to a bonus or a choice.
        if (actions % kUndoEvery == kUndoEvery - 1 && undo && undo->Allowed()) {
            sim.ClickUndo();
            continue;
        }
        if (FireBonus(sim, refused)) continue;
        const auto choices = Choice::List();
        if (choices.empty()) break;
        choices.front().Play(sim);
    }
    return Autoplay::End(sim, actions);
}

} // namespace

void Soak::Run(int levels, std::uint64_t seed, const std::filesystem::path& dataFolder, std::ostream& out)
{
    Simulation sim(seed, dataFolder);
    std::vector<int> campaign;
    for (int level = 0; level < kCampaignLevels; ++level)
        if (platform::Resources::Find(LevelFile::ResourceName(level / kLevelsPerLocation, level)))
            campaign.push_back(level);
    if (campaign.empty()) throw SimError("no campaign level files in the data folder");
    const int upgradeLevels = static_cast<int>(s_Const::upgrades[0].size());
    Json first;
    int cleared = 0;
    int unfinished = 0;
    for (int k = 0; k < levels; ++k) {
        // Wraps round when more levels are asked for than files were found: with 3 files, k = 3
        // plays the first again.
        const int level = campaign[static_cast<std::size_t>(k) % campaign.size()];
        sim.NewProfile();
        sim.SetDifficulty(k % 3);
        for (int kind = 0; kind < s_Player::upgradesCount; ++kind) sim.SetUpgrade(kind, k % upgradeLevels);
        sim.PlayLevel(level / kLevelsPerLocation, level);
        const Autoplay::Outcome outcome = PlayOne(sim);
        // A level that earned stars with cards left adds to neither total.
        cleared += outcome.stars && outcome.cardsLeft == 0;
        unfinished += !outcome.stars;
        // 250 levels report after 100, 200 and 250. The first report is the baseline, taken after
        // levels have already been played.
        if ((k + 1) % kReportEvery == 0 || k + 1 == levels) {
            Json line{{"levels", k + 1}, {"frames", sim.frames()}, {"memory", Memory()}};
            if (first.is_null()) first = line["memory"];
            out << line.dump() << std::endl;
        }
    }
    out << Json{{"levels", levels},
                {"cleared", cleared},
                {"unfinished", unfinished},
                {"firstReport", first},
                {"lastReport", Memory()}}
               .dump()
        << std::endl;
}

} // namespace tool
