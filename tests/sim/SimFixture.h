#pragma once

#include "level-compiler/compiler/LevelCompiler.h"
#include "startup/s_Common.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelRecords.h"
#include "table/level/s_levelData.h"
#include "velmoria-tool/sim/SimProtocol.h"
#include "velmoria-tool/sim/Simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The compiled test tables of content/tests.
inline const std::filesystem::path kTestLevels = std::filesystem::path(VELMORIA_SOURCE_ASSETS).parent_path() / "tests" /
                                                 "levels";

inline std::string TestTable(int level)
{
    return (kTestLevels / levels::LevelCompiler::ResourcePath(level)).string();
}

// A table card at a place of its own with a fixed value.
inline s_cardData At(float x, float y, int number, int suit = 0)
{
    s_cardData card;
    card.position = {x, y, 0};
    card.scale = {1, 1, 1};
    card.fixedCard = true;
    card.number = number;
    card.suit = suit;
    return card;
}

// One card a group, none covering another; the deck's fixed values start with the target,
// then the cards in the order they are turned.
inline s_levelData Table(std::vector<s_cardData> cards, std::vector<int> deck)
{
    s_levelData data;
    data.cardsCount = static_cast<int>(cards.size() + deck.size());
    auto& groups = data.cards.emplace();
    for (auto& card : cards) groups.emplace_back(std::vector<s_cardData>{card});
    data.deckFixedCards = DeckValues(deck);
    return data;
}

// The simulation with the art of the source tree, driven through its protocol. Levels built
// here are played as campaign level 100, past every tutorial, with their fixed values kept.
class SimTest : public ::testing::Test {
protected:
    SimTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-simtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        sim = std::make_unique<tool::Simulation>(7, VELMORIA_SOURCE_ASSETS);
        protocol = std::make_unique<tool::SimProtocol>(*sim);
        s_Common::fixedCardsAlways = true;
        // No tutorial guides the hand, also after `profile new`; the tutorials' own tests turn them on.
        s_Common::showTutorials = false;
        Do("set tutorial off");
    }
    ~SimTest() override
    {
        protocol.reset();
        sim.reset();
        s_Common::fixedCardsAlways = false;
        s_Common::showTutorials = true;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A command that must succeed.
    tool::Json Do(const std::string& command)
    {
        tool::Json answer = protocol->Execute(command);
        EXPECT_EQ(answer.value("ok", false), true) << command << ": " << answer.dump();
        return answer;
    }
    // A command that must be refused; its error.
    std::string Refused(const std::string& command)
    {
        tool::Json answer = protocol->Execute(command);
        EXPECT_EQ(answer.value("ok", true), false) << command << ": " << answer.dump();
        return answer.value("error", "");
    }
    tool::Json State() { return Do("state"); }

    std::filesystem::path Write(const s_levelData& data, const std::string& name = "level.bytes")
    {
        const auto bytes = LevelFile::Write(data);
        const auto file = folder / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    void Play(const s_levelData& data) { Do("level-file " + Write(data).string() + " 100"); }

    // The state entry of table card g (one card a group).
    static const tool::Json* Card(const tool::Json& state, int group)
    {
        for (const auto& card : state["table"])
            if (card["group"] == group) return &card;
        return nullptr;
    }
    static int Target(const tool::Json& state) { return state["open"].back()["number"].get<int>(); }

    std::filesystem::path folder;
    std::unique_ptr<tool::Simulation> sim;
    std::unique_ptr<tool::SimProtocol> protocol;
};
