/*
 * Turns level designs into level data and keeps the resource files in step with them. Compile
 * numbers the cards in drawing order, measures their outlines, refuses bad overlaps, works out
 * which cards cover which, and then checks the level-wide parts and the limits. CompileFile puts
 * the reader in front of it. WriteAll and Stale both go through CompileEach, so all designs have
 * compiled before a file is written or compared. What is wrong with a design surfaces as
 * DesignError, a failed write as std::runtime_error.
 */
#include "level-compiler/compiler/LevelCompiler.h"

#include "core/s_Const.h"
#include "level-compiler/compiler/CardRect.h"
#include "level-compiler/compiler/DesignReader.h"
#include "platform/io/Files.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelLimits.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace levels {

namespace {

// Generated layouts land on thousandths, so a file's numbers read cleanly in a dump and do
// not depend on how the arithmetic was rounded.
float Round(float v)
{
    // 1.23456 becomes 1.235.
    return std::round(v * 1000.0f) / 1000.0f;
}

// The deal gives a value to walls and tool cards only by borrowing the next card's.
bool TakesValue(const s_cardData& card)
{
    // Comes before the kind, so a wall takes no value even when its kind would.
    if (card.wall > 0) return false;
    return card.kind == TCardKind::Default || card.kind == TCardKind::Wild || card.kind == TCardKind::Axe ||
           card.kind == TCardKind::Scissors;
}

std::string Fixed2(float v)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << v;
    return out.str();
}

// Words the errors for a design. It keeps only a reference, so the design has to outlive it.
class Checker {
public:
    explicit Checker(const LevelDesign& design) : design_(design) {}

    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw DesignError(design_.source + ":" + std::to_string(line) + ": " + message);
    }
    [[noreturn]] void FailCard(std::size_t g, std::size_t i, const std::string& message) const
    {
        // The indexes are those of the design; they fit the compiled groups too, because Compile
        // keeps groups and cards in the same order.
        Fail(design_.groups[g].cards[i].line,
             "card " + std::to_string(i) + " of group " + std::to_string(g) + ": " + message);
    }

private:
    const LevelDesign& design_;
};

// The spider, roots and mists: pictures the game has, mists linked to cards that exist, enough
// cloud health for every layer, and no card held by an obstacle the level does not have.
void CheckLevelWide(const LevelDesign& design, const std::vector<std::vector<s_cardData>>& groups)
{
    const Checker check(design);
    const LevelWideSpec& wide = design.levelWide;
    // With a count of 5 the indexes 0..4 pass.
    const auto picture = [&](int line, const char* what, int index, int count) {
        if (index < 0 || index >= count)
            check.Fail(line, std::string(what) + " picture " + std::to_string(index) +
                                 " does not exist; there are 0.." + std::to_string(count - 1));
    };
    // `enabled` promises that the list exists, as the reader sets both together. Roots and mists
    // follow the same rule.
    if (wide.spider.enabled)
        for (const TSavedWeb& web : *wide.spider.webs)
            picture(wide.spiderLine, "web", web.template_, s_Const::webPictures);
    if (wide.roots.enabled)
        for (const TSavedRoot& root : *wide.roots.roots)
            picture(wide.rootsLine, "root", root.template_, s_Const::rootPictures);
    // One flag per card, in the shape of `groups`, set once any mist links the card.
    std::vector<std::vector<bool>> linked(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) linked[g].assign(groups[g].size(), false);
    if (wide.mists.enabled) {
        for (std::size_t m = 0; m < wide.mists.mists->size(); ++m) {
            const TSavedMist& mist = (*wide.mists.mists)[m];
            const int line = wide.mistLines[m];
            // Starts at 0, so a mist without clouds can lift no layer. With clouds of health 1 and
            // 3 the mist lifts 3 layers, and a linked card with misted=4 is refused.
            int healthiest = 0;
            for (const TSavedMistCloud& cloud : *mist.clouds) {
                picture(line, "cloud", cloud.template_, s_Const::cloudPictures);
                healthiest = std::max(healthiest, cloud.health);
            }
            for (const TSavedMistLinkCard& link : *mist.linkCards) {
                const auto g = static_cast<std::size_t>(link.group);
                const auto i = static_cast<std::size_t>(link.index);
                // The group is tested first, since groups[g] may be read only when it exists.
                if (g >= groups.size() || i >= groups[g].size())
                    check.Fail(line, "mist " + std::to_string(m) + " links card " + std::to_string(link.index) +
                                         " of group " + std::to_string(link.group) + ", which does not exist");
                // A card linked by several mists has to pass this for each of them alone; their
                // healths do not add up.
                if (groups[g][i].misted > healthiest)
                    check.Fail(line, "mist " + std::to_string(m) + " can be lifted " + std::to_string(healthiest) +
                                         " times, but card " + std::to_string(i) + " of group " + std::to_string(g) +
                                         " lies under " + std::to_string(groups[g][i].misted) + " layers");
                linked[g][i] = true;
            }
        }
    }
    // Runs after the mists, because `linked` is complete only then.
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            const s_cardData& card = groups[g][i];
            if (card.wrapped && !wide.spider.enabled) check.FailCard(g, i, "is wrapped, but the level has no spider");
            if (card.rooted > 0 && !wide.roots.enabled) check.FailCard(g, i, "is rooted, but the level has no roots");
            if (card.misted > 0 && !linked[g][i]) check.FailCard(g, i, "is misted, but no mist links it");
        }
}

} // namespace

// Works in passes that build on each other: z and outlines for all cards, then overlaps and
// covers, then the level-wide checks, and last the finished level against the limits. The design
// itself stays unchanged.
s_levelData LevelCompiler::Compile(const LevelDesign& design)
{
    const Checker check(design);
    std::vector<std::vector<s_cardData>> groups;
    std::vector<std::vector<CardRect>> rects;

    // Drawing order: unless a card says otherwise, each lies on every card written before it.
    // Steps of two leave each card's coins and mana (drawn at z - 1) clear of the card below.
    int nextZ = 1;
    int valueCards = 0;
    for (std::size_t g = 0; g < design.groups.size(); ++g) {
        auto& cards = groups.emplace_back();
        auto& outlines = rects.emplace_back();
        for (std::size_t i = 0; i < design.groups[g].cards.size(); ++i) {
            const auto& spec = design.groups[g].cards[i];
            auto card = spec.card;
            if (!spec.zGiven) card.z = nextZ;
            // Never goes down: after cards at 1 and 3, a given z of 10 makes the next one 12,
            // while a given z of 2 leaves it at 5. It runs on across groups.
            nextZ = std::max(nextZ, card.z + 2);
            // Rounded before the outline is taken, so the checks measure the same numbers that go
            // into the level.
            card.position = {Round(card.position.x), Round(card.position.y), 0};
            card.rotation = {0, 0, Round(card.rotation.z)};
            valueCards += TakesValue(card) ? 1 : 0;
            // Ranks end at the ace, 14; the reader gives a joker 15.
            if (card.fixedCard && card.number > 14 && card.kind != TCardKind::Wild)
                check.FailCard(g, i, "is a joker, which only a Wild card can be");

            const auto rect = CardRect::Of(card);
            const auto lo = rect.Min();
            const auto hi = rect.Max();
            // The whole turned outline counts, not just the centre. A corner exactly on the border
            // is allowed.
            if (lo.x < kTableLeft || hi.x > kTableRight || lo.y < kTableBottom || hi.y > kTableTop)
                check.FailCard(g, i,
                               "reaches outside the table: x " + Fixed2(lo.x) + ".." + Fixed2(hi.x) + ", y " +
                                   Fixed2(lo.y) + ".." + Fixed2(hi.y) + " (the table is x " + Fixed2(kTableLeft) +
                                   ".." + Fixed2(kTableRight) + ", y " + Fixed2(kTableBottom) + ".." +
                                   Fixed2(kTableTop) + ", above the deck)");
            cards.push_back(card);
            outlines.push_back(rect);
        }
    }

    // Needs the first pass to be over, as each card is compared with cards of later groups.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto& cards = groups[g];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // j > i looks at each pair once and blames the card written later. At the same z
            // neither card would count as covering the other, so no link could be made.
            for (std::size_t j = 0; j < cards.size(); ++j)
                if (j > i && cards[j].z == cards[i].z && rects[g][i].Overlaps(rects[g][j], kOverlapDepth))
                    check.FailCard(g, j,
                                   "overlaps card " + std::to_string(i) + " at the same z " +
                                       std::to_string(cards[i].z) + "; one must lie on the other");
            // Covering across groups is never linked, so a face-down card would show through.
            for (std::size_t h = g + 1; h < groups.size(); ++h)
                for (std::size_t j = 0; j < groups[h].size(); ++j)
                    if (rects[g][i].Overlaps(rects[h][j], kOverlapDepth))
                        check.FailCard(h, j,
                                       "overlaps card " + std::to_string(i) + " of group " + std::to_string(g) +
                                           "; cards of different groups must not touch");

            // Links given by hand replace the computed ones and are checked only for range and
            // self-reference. The overlap rules above still hold for such a card.
            if (design.groups[g].cards[i].linksGiven) {
                for (const auto link : *cards[i].blockLinksIndexes)
                    if (link == static_cast<std::int32_t>(i) || link >= static_cast<std::int32_t>(cards.size()))
                        check.FailCard(g, i,
                                       "coveredBy names card " + std::to_string(link) + ", but group " +
                                           std::to_string(g) + " has cards 0.." + std::to_string(cards.size() - 1) +
                                           " and a card cannot cover itself");
                continue;
            }
            // Collects all cards that lie higher and overlap, not just the nearest. If three cards
            // at z 1, 3 and 5 all overlap, the first gets {1, 2}, the second {2} and the third an
            // empty list, so it lies open.
            std::vector<std::int32_t> links;
            for (std::size_t j = 0; j < cards.size(); ++j)
                if (cards[j].z > cards[i].z && rects[g][i].Overlaps(rects[g][j], kOverlapDepth))
                    links.push_back(static_cast<std::int32_t>(j));
            cards[i].blockLinksIndexes = links;
        }
    }

    // Has to come before the cards are moved into the level below, which leaves `groups` without
    // them.
    CheckLevelWide(design, groups);
    s_levelData level;
    level.cardsCount = design.cardsCount;
    level.music = design.music;
    level.cards.emplace();
    for (auto& cards : groups) level.cards->emplace_back(std::move(cards));
    const LevelWideSpec& wide = design.levelWide;
    level.spider = wide.spider;
    level.roots = wide.roots;
    level.mists = wide.mists;
    // A level without a spider still carries an empty list, not a missing one; the same goes for
    // roots and mists.
    if (!level.spider.webs) level.spider.webs.emplace();
    if (!level.roots.roots) level.roots.roots.emplace();
    if (!level.mists.mists) level.mists.mists.emplace();
    // Carries the level number out of here: CompileEach uses it as the key from which the file's
    // path is made.
    level.testLevel = design.level;
    level.deckFixedCards = design.deckFixed;
    // The game refuses a level beyond these limits, so a design that reaches them is refused here.
    if (auto valid = LevelLimits::Check(level); !valid) throw DesignError(design.source + ": " + valid.ErrorMessage());
    // The deck needs at least one card beyond the table's values: with 28 of them, a cardsCount of
    // 28 is refused and 29 passes.
    if (design.cardsCount <= valueCards)
        check.Fail(design.cardsCountLine, "cardsCount " + std::to_string(design.cardsCount) +
                                              " leaves no deck: the table cards take " + std::to_string(valueCards) +
                                              " values");
    return level;
}

s_levelData LevelCompiler::CompileFile(const std::filesystem::path& design)
{
    const auto text = platform::Files::ReadText(design);
    // A file that cannot be read also counts as a design error.
    if (!text) throw DesignError(text.ErrorMessage());
    return Compile(DesignReader::Read(*text, design.string()));
}

// Forty levels share a folder: level 85 gives Locations/Location_2/85.bytes, relative to the
// resource folder.
std::filesystem::path LevelCompiler::ResourcePath(int level)
{
    return std::filesystem::path("Locations") / ("Location_" + std::to_string(level / 40)) /
           (std::to_string(level) + ".bytes");
}

namespace {

// Every design compiled, by level, refusing two designs of one level.
std::map<int, std::vector<std::uint8_t>> CompileEach(const std::vector<std::filesystem::path>& designs)
{
    // The map sorts by level, so WriteAll and Stale list their files in that order and not in the
    // order of the designs.
    std::map<int, std::vector<std::uint8_t>> files;
    std::map<int, std::filesystem::path> sources;
    for (const auto& design : designs) {
        const auto level = LevelCompiler::CompileFile(design);
        // emplace leaves an existing entry alone, so on a clash `it` still names the design that
        // came first.
        const auto [it, fresh] = sources.emplace(level.testLevel, design);
        if (!fresh)
            throw DesignError(design.string() + ": level " + std::to_string(level.testLevel) + " is designed in " +
                              it->second.string() + " already");
        files.emplace(level.testLevel, LevelFile::Write(level));
    }
    return files;
}

} // namespace

// A design that fails stops this before the first write, so the resources stay untouched. A failed
// write stops it midway, and the files written before it remain. An existing folder must not count
// as a failure here, since many levels share one.
std::vector<std::filesystem::path> LevelCompiler::WriteAll(const std::vector<std::filesystem::path>& designs,
                                                           const std::filesystem::path& resources)
{
    std::vector<std::filesystem::path> written;
    for (const auto& [level, bytes] : CompileEach(designs)) {
        const auto file = resources / ResourcePath(level);
        if (auto made = platform::Files::CreateFolder(file.parent_path()); !made)
            throw std::runtime_error(made.ErrorMessage());
        if (auto saved = platform::Files::Write(file, bytes); !saved) throw std::runtime_error(saved.ErrorMessage());
        written.push_back(file);
    }
    return written;
}

// Writes nothing. It compiles the designs and names the files whose bytes differ from the result,
// in full paths under `resources`.
std::vector<std::filesystem::path> LevelCompiler::Stale(const std::vector<std::filesystem::path>& designs,
                                                        const std::filesystem::path& resources)
{
    std::vector<std::filesystem::path> stale;
    for (const auto& [level, bytes] : CompileEach(designs)) {
        const auto file = resources / ResourcePath(level);
        const auto current = platform::Files::ReadBytes(file);
        // A file that is missing or cannot be read counts as stale, and is tested first because
        // there are no bytes to compare.
        if (!current || *current != bytes) stale.push_back(file);
    }
    return stale;
}

} // namespace levels
