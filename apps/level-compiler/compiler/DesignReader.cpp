/*
 * Parses the text of a level design line by line into a LevelDesign, and throws a DesignError at
 * the first mistake. Read strips the comment and splits each line into words; Statement picks a
 * handler by the first word. Card statements add to the group opened last, while the level-wide
 * ones fill one shared spec. Order matters: a group comes before its cards, a spider before its
 * webs, roots before each root, a mist before its clouds. line_ follows the reading so that specs
 * and errors can name their line, and Finish checks what only the whole text can show.
 */
#include "level-compiler/compiler/DesignReader.h"

#include "core/s_Const.h"
#include "level-compiler/compiler/CardRect.h"
#include "level-compiler/compiler/Layouts.h"
#include "table/level/LevelLimits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

namespace levels {

namespace {

// CardKey casts a name's index straight to TCardKind, so the order here has to follow that enum.
constexpr std::array<std::string_view, 12> kKindNames{"Default",      "Wild",   "Axe",   "Key",    "Torch",    "Fire",
                                                      "BurningTorch", "Hummer", "Water", "Scythe", "Scissors", "Lamp"};

// Ranks as a player writes them, from 2 up to the ace (14).
constexpr std::array<std::string_view, 13> kRankNames{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
// The number the game gives a joker, a wild card that any card may be played on.
constexpr std::int32_t kJokerNumber = 15;
// Suits in the game's order: spades, clubs, diamonds, hearts.
constexpr std::string_view kSuitLetters = "scdh";

// Cards of a layout that the designer did not space: a little air between neighbours, rows
// half a card apart.
float DefaultDx(float scale)
{
    // At scale 0.8 this is 1.28 + 0.1 = 1.38, so neighbours in a row do not overlap.
    return kCardWidth * scale + 0.1f;
}
float DefaultDy(float scale)
{
    // At scale 0.8 this is 0.896, half a card's height, so each row overlaps the next.
    return kCardHeight * scale * 0.5f;
}

// Table cards are drawn at 0.7..1.0; a card that gives no scale takes the usual one.
constexpr float kDefaultScale = 0.8f;

// The line is stored with the card because the compiler finds its errors only after the text has
// been read.
CardSpec NewSpec(int line)
{
    CardSpec spec;
    spec.line = line;
    spec.card.scale = {kDefaultScale, kDefaultScale, 1};
    return spec;
}

// Text of blanks alone gives an empty string. The carriage return counts as a blank, so it does
// not end up in a name when lines end in CR LF.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The line without its comment; a '#' inside double quotes is text.
std::string_view StripComment(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Each quote flips the state, so after an unclosed quote a '#' counts as text up to the
        // end of the line.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// Splits at whitespace even inside quotes, which is why 'name' works on the rest of the line and
// not on these words.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string JoinNames(auto const& names)
{
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

} // namespace

LevelDesign DesignReader::Read(std::string_view text, std::string source)
{
    DesignReader reader(std::move(source));
    std::size_t start = 0;
    // With <= the last line is read even without a line break after it. For the text "a", find
    // gives npos, end becomes 1 and start 2, which ends the loop.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        // Counted before anything can fail, and for blank lines too, so the number matches the
        // line in the text.
        ++reader.line_;
        const auto line = StripComment(text.substr(start, end - start));
        const auto words = Words(line);
        if (!words.empty()) {
            // Only whitespace can stand before the first word, so the first match is the keyword
            // itself. The rest keeps its inner spaces, which a name needs.
            const auto keywordEnd = line.find(words[0]) + words[0].size();
            reader.Statement(words[0], line.substr(keywordEnd), words);
        }
        start = end + 1;
    }
    reader.Finish();
    // design_ is a member of the local reader, so without the move the whole design would be
    // copied.
    return std::move(reader.design_);
}

void DesignReader::Statement(const std::string& keyword, std::string_view rest, const std::vector<std::string>& words)
{
    // The count is checked only when a branch calls this. The keyword is words[0], so one value
    // means two words.
    const auto single = [&]() -> const std::string& {
        if (words.size() != 2) Fail("'" + keyword + "' takes one value");
        return words[1];
    };
    if (keyword == "name") {
        auto name = Trim(rest);
        // Only a full pair of quotes is taken off; the size test keeps a single '"' from counting
        // as both ends.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        if (name.empty()) Fail("'name' needs a text");
        design_.name = name;
    } else if (keyword == "level") {
        // Lines count from 1, so a line of 0 means the statement has not been seen. Finish relies
        // on the same rule.
        if (design_.levelLine) Fail("'level' given twice");
        // The top level, 279, lands in folder 279 / 40 = 6 of LevelCompiler::ResourcePath.
        design_.level = Int("level", single(), 0, 279);
        design_.levelLine = line_;
    } else if (keyword == "cardsCount") {
        if (design_.cardsCountLine) Fail("'cardsCount' given twice");
        design_.cardsCount = Int("cardsCount", single(), 1, LevelLimits::maxCardsCount);
        design_.cardsCountLine = line_;
    } else if (keyword == "music") {
        // A second 'music' replaces the first list, and one without values leaves it empty.
        // 'deckFixed' behaves the same way.
        design_.music.clear();
        for (std::size_t i = 1; i < words.size(); ++i) design_.music.push_back(Int("music", words[i], 0, 1000));
    } else if (keyword == "deckFixed") {
        design_.deckFixed.clear();
        for (std::size_t i = 1; i < words.size(); ++i) design_.deckFixed.push_back(CardValue("deckFixed", words[i]));
    } else if (keyword == "group") {
        if (words.size() != 1) Fail("'group' takes no values");
        // The group keeps its line so that Finish can point at it if no card follows.
        design_.groups.push_back({line_, {}});
    } else if (keyword == "card") {
        Card(KeyValues(words, 1));
    } else if (keyword == "peaks" || keyword == "pyramid" || keyword == "pile") {
        Layout(keyword, KeyValues(words, 1));
    } else if (keyword == "set") {
        Set(words);
    } else if (keyword == "spider" || keyword == "web" || keyword == "roots" || keyword == "root" ||
               keyword == "mist" || keyword == "cloud") {
        LevelWide(keyword, KeyValues(words, 1));
    } else {
        Fail("unknown statement '" + keyword +
             "' (expected name, level, cardsCount, music, deckFixed, group, card, peaks, pyramid, pile, set, spider, "
             "web, roots, root, mist or cloud)");
    }
}

// Splits each word at its first '=', so a value may contain another one, while "x", "x=" and "=5"
// are refused. The pairs keep the order in which they were written.
DesignReader::Args DesignReader::KeyValues(const std::vector<std::string>& words, std::size_t from) const
{
    Args args;
    std::set<std::string> seen;
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == words[i].size())
            Fail("expected key=value, found '" + words[i] + "'");
        auto key = words[i].substr(0, eq);
        // A repeated key is refused, as the later value would otherwise silently win. The set
        // holds its own copy, so the key can be moved into the result afterwards.
        if (!seen.insert(key).second) Fail("'" + key + "' given twice");
        args.emplace_back(std::move(key), words[i].substr(eq + 1));
    }
    return args;
}

// The reference points into design_.groups and holds only until the next 'group' makes that vector
// grow.
GroupSpec& DesignReader::CurrentGroup(const std::string& keyword)
{
    if (design_.groups.empty()) Fail("'" + keyword + "' before the first 'group'");
    return design_.groups.back();
}

// Counts over the whole design, not per group. Callers must call it before they add the cards, so
// that the limit holds at every moment.
void DesignReader::Room(std::size_t more)
{
    tableCards_ += more;
    if (tableCards_ > static_cast<std::size_t>(LevelLimits::maxTableCards))
        Fail("more than the " + std::to_string(LevelLimits::maxTableCards) + " table cards a level can hold");
}

void DesignReader::Card(const Args& args)
{
    auto& group = CurrentGroup("card");
    CardSpec spec = NewSpec(line_);
    bool hasX = false;
    bool hasY = false;
    for (const auto& [key, value] : args) {
        // x=0 is a valid place, so the position cannot tell whether the key was given; that is
        // noted apart.
        hasX |= key == "x";
        hasY |= key == "y";
        // CardKey answers false for a key it does not know and throws by itself for a bad value,
        // so this message is about the key alone.
        if (!CardKey(spec, key, value)) Fail("unknown key '" + key + "' for 'card'");
    }
    if (!hasX || !hasY) Fail("'card' needs x= and y=");
    Room(1);
    group.cards.push_back(spec);
}

// Reads the layout's own keys, lets CardKey put the others on a base card, then copies that card
// to each place the generator returns. The copies are ordinary cards of the group, so a later
// 'set' can change one by its index.
void DesignReader::Layout(const std::string& kind, const Args& args)
{
    auto& group = CurrentGroup(kind);
    // Every card of the layout starts as this one; layout keys are taken out first.
    CardSpec base = NewSpec(line_);
    std::optional<float> x, y, dx, dy;
    float turn = 0;
    int count = 0, rows = 0, peaks = 3;
    // Each layout key is tied to its kind. A 'count' for peaks therefore falls through to the last
    // branch, and CardKey does not know it either. z and coveredBy are card keys, but here one
    // value would go to all cards of the layout, so they are refused by name.
    for (const auto& [key, value] : args) {
        if (key == "x") x = Float(key, value, kTableLeft, kTableRight);
        else if (key == "y")
            y = Float(key, value, kTableBottom, kTableTop);
        else if (key == "dx")
            dx = Float(key, value, -10, 10);
        else if (key == "dy")
            dy = Float(key, value, -10, 10);
        else if (key == "rows" && kind != "pile")
            rows = Int(key, value, kind == "peaks" ? 2 : 1, 8);
        else if (key == "peaks" && kind == "peaks")
            peaks = Int(key, value, 1, 5);
        else if (key == "count" && kind == "pile")
            count = Int(key, value, 1, 30);
        else if (key == "turn" && kind == "pile")
            turn = Float(key, value, -90, 90);
        else if (key == "z" || key == "coveredBy" || !CardKey(base, key, value))
            Fail("unknown key '" + key + "' for '" + kind + "'");
    }
    if (!x || !y) Fail("'" + kind + "' needs x= and y=");
    // Int accepts no rows or count below 1, so 0 can only mean that the key was not given.
    if (kind == "pile" ? count == 0 : rows == 0) Fail("'" + kind + "' needs " + (kind == "pile" ? "count=" : "rows="));
    // CardKey sets both scales to the same number, so x speaks for both.
    const float scale = base.card.scale.x;
    // A pile at scale 0.8 shifts each card by 0.35 * 0.8 = 0.28 and, without dy, stays level.
    const float stepX = dx.value_or(kind == "pile" ? 0.35f * scale : DefaultDx(scale));
    const float stepY = dy.value_or(kind == "pile" ? 0 : DefaultDy(scale));
    const auto placements = kind == "peaks"     ? Peaks(*x, *y, peaks, rows, stepX, stepY)
                            : kind == "pyramid" ? Pyramid(*x, *y, rows, stepX, stepY)
                                                : Pile(*x, *y, count, stepX, stepY, turn);
    // Checked for the whole layout at once, before its first card joins the group.
    Room(placements.size());
    // The generators return the bottom card first. That order has to be kept, because the compiler
    // gives later cards a higher z.
    for (const auto& place : placements) {
        CardSpec spec = base;
        spec.card.position = {place.x, place.y, 0};
        // The turn adds to a given rot: with rot=10 and turn=5 the cards of a pile stand at 5, 15,
        // 5 and so on.
        spec.card.rotation.z += place.turn;
        group.cards.push_back(spec);
    }
}

void DesignReader::Set(const std::vector<std::string>& words)
{
    auto& group = CurrentGroup("set");
    // The keyword, the index and at least one pair make three words.
    if (words.size() < 3) Fail("'set' takes a card's index in its group and key=value pairs");
    if (group.cards.empty()) Fail("'set' in a group without cards");
    const int last = static_cast<int>(group.cards.size()) - 1;
    // Only cards already written to the current group can be named, counted from 0 and including
    // those a layout placed.
    const int index = Int("set", words[1], 0, last);
    // The card is changed in place and keeps the line of the statement that made it, so later
    // compiler errors point there and not at the 'set'.
    auto& spec = group.cards[static_cast<std::size_t>(index)];
    for (const auto& [key, value] : KeyValues(words, 2))
        if (!CardKey(spec, key, value)) Fail("unknown key '" + key + "' for 'set'");
}

// Gathers the keys into locals first and fills the level-wide spec only once the required ones are
// present, so the keys may come in any order.
void DesignReader::LevelWide(const std::string& keyword, const Args& args)
{
    LevelWideSpec& wide = design_.levelWide;
    std::optional<float> x, y, w, h;
    float rot = 0, scale = 1;
    // -1 lies outside what Int accepts for picture and order, so it marks a key that was not
    // given.
    int picture = -1, health = 1, order = -1;
    std::vector<TSavedMistLinkCard> cards;
    // A piece is a single picture with its own rotation and scale; an area has a size. The spider
    // is neither.
    const bool piece = keyword == "web" || keyword == "root" || keyword == "cloud";
    const bool area = keyword == "roots" || keyword == "mist";
    for (const auto& [key, value] : args) {
        if (key == "x") x = Float(key, value, kTableLeft, kTableRight);
        else if (key == "y")
            y = Float(key, value, -5.4f, 5.4f);
        else if (key == "w" && area)
            w = Float(key, value, 0.1f, 19.2f);
        else if (key == "h" && area)
            h = Float(key, value, 0.1f, 10.8f);
        else if (key == "rot" && piece)
            rot = Float(key, value, -360, 360);
        else if (key == "scale" && piece)
            scale = Float(key, value, 0.2f, 3);
        else if (key == "picture" && piece)
            picture = Int(key, value, 0, 99);
        else if (key == "health" && keyword != "web")
            health = Int(key, value, 1, 9);
        else if (key == "order" && keyword != "web" && piece)
            order = Int(key, value, 1, 2999);
        else if (key == "cards" && keyword == "mist") {
            // "0:3,1:0" gives card 3 of group 0 and card 0 of group 1. An empty item, as after a
            // trailing comma, has no colon and is refused.
            std::size_t start = 0;
            while (start <= value.size()) {
                const auto end = std::min(value.find(',', start), value.size());
                const std::string link = value.substr(start, end - start);
                const auto colon = link.find(':');
                if (colon == std::string::npos)
                    Fail("bad value '" + value + "' for 'cards': expected group:card pairs, as in 0:3,1:0");
                // Only the form is checked here. The groups may not be complete yet, so the
                // compiler checks that the cards exist.
                cards.emplace_back(Int(key, link.substr(0, colon), 0, 999), Int(key, link.substr(colon + 1), 0, 999));
                start = end + 1;
            }
        } else {
            Fail("unknown key '" + key + "' for '" + keyword + "'");
        }
    }
    if (!x || !y) Fail("'" + keyword + "' needs x= and y=");
    if (area && (!w || !h)) Fail("'" + keyword + "' needs w= and h=, the size of its hit area");
    if (piece && picture < 0) Fail("'" + keyword + "' needs picture=");
    const SavedVector at{*x, *y, 0}, turn{0, 0, rot}, size{scale, scale, 1};
    // Roots over the cards, clouds over the roots; a design may reorder them within a kind.
    constexpr int kRootsOrder = 1100, kCloudsOrder = 1200;
    if (keyword == "spider") {
        if (wide.spiderLine) Fail("'spider' given twice");
        wide.spiderLine = line_;
        wide.spider.enabled = true;
        wide.spider.position = at;
        // The list is created with the spider, as 'web' appends to it without asking whether it
        // exists. 'roots' and 'mist' do the same for their lists.
        wide.spider.webs.emplace();
    } else if (keyword == "web") {
        if (!wide.spiderLine) Fail("'web' before 'spider'");
        wide.spider.webs->push_back({picture, at, turn, size});
    } else if (keyword == "roots") {
        if (wide.rootsLine) Fail("'roots' given twice");
        wide.rootsLine = line_;
        wide.roots.enabled = true;
        wide.roots.roots.emplace();
        wide.roots.box2d_offset = at;
        wide.roots.box2d_size = {*w, *h, 0};
    } else if (keyword == "root") {
        if (!wide.rootsLine) Fail("'root' before 'roots'");
        wide.roots.roots->push_back({picture, health, at, turn, size, order < 0 ? kRootsOrder : order});
    } else if (keyword == "mist") {
        // One line is stored per mist, in the order of the mists, because the compiler pairs the
        // two lists by index.
        wide.mistLines.push_back(line_);
        wide.mists.enabled = true;
        if (!wide.mists.mists) wide.mists.mists.emplace();
        TSavedMist& mist = wide.mists.mists->emplace_back();
        mist.clouds.emplace();
        // Without cards= this stores an empty list, not a missing one; the compiler reads the list
        // of each mist without a test.
        mist.linkCards = cards;
        mist.box2d_offset = at;
        mist.box2d_size = {*w, *h, 0};
    } else {
        if (wide.mistLines.empty()) Fail("'cloud' before 'mist'");
        // A cloud belongs to the mist written last, so the clouds of one mist must stand before
        // the next 'mist'.
        wide.mists.mists->back().clouds->push_back({picture, health, at, turn, size, order < 0 ? kCloudsOrder : order});
    }
}

// Shared by card, layouts and 'set'. It touches only the fields of the given key, so a 'set'
// leaves the rest of the card as it was.
bool DesignReader::CardKey(CardSpec& spec, const std::string& key, const std::string& value) const
{
    auto& card = spec.card;
    const auto count = [&](std::int32_t& field, int most) { field = Int(key, value, 0, most); };
    // Roots and mist show one picture whatever their count; more than this is no design.
    constexpr int kMostLayers = 9;
    // A coarse bound only: the compiler measures the scaled and turned outline against the table.
    if (key == "x") card.position.x = Float(key, value, -100, 100);
    else if (key == "y")
        card.position.y = Float(key, value, -100, 100);
    else if (key == "rot")
        card.rotation.z = Float(key, value, -360, 360);
    else if (key == "scale") {
        const float s = Float(key, value, 0.3f, 1.5f);
        card.scale = {s, s, 1};
    } else if (key == "z") {
        card.z = Int(key, value, 1, 1999);
        // Tells the compiler to keep this z and not to number the card itself.
        spec.zGiven = true;
    } else if (key == "money")
        card.money = Int(key, value, 0, LevelLimits::maxMoney);
    else if (key == "mana")
        card.mana = Int(key, value, 0, LevelLimits::maxMana);
    else if (key == "blocked")
        count(card.blocked, s_Const::maxPlanks);
    else if (key == "tied")
        count(card.tied, s_Const::maxRopes);
    else if (key == "locked")
        count(card.locked, s_Const::maxLocks);
    else if (key == "wall")
        count(card.wall, s_Const::maxWall);
    else if (key == "rooted")
        count(card.rooted, kMostLayers);
    else if (key == "misted")
        count(card.misted, kMostLayers);
    else if (key == "freezed")
        card.freezed = Bool(key, value);
    else if (key == "wrapped")
        card.wrapped = Bool(key, value);
    else if (key == "burned")
        card.burned = Bool(key, value);
    else if (key == "forceRotated")
        card.forceRotated = Bool(key, value);
    else if (key == "kind") {
        const auto it = std::find(kKindNames.begin(), kKindNames.end(), value);
        if (it == kKindNames.end())
            Fail("bad value '" + value + "' for 'kind': expected one of " + JoinNames(kKindNames));
        // "Axe" stands at index 2 and so becomes the kind of value 2.
        card.kind = static_cast<TCardKind>(it - kKindNames.begin());
    } else if (key == "status") {
        if (value == "Closed") card.status = TCardStatus::Closed;
        else if (value == "Opened")
            card.status = TCardStatus::Opened;
        else
            Fail("bad value '" + value + "' for 'status': expected Closed or Opened");
    } else if (key == "armor") {
        // Cleared first, so a 'set' replaces earlier plates and does not add to them; 'none'
        // leaves the card bare.
        card.armor = {};
        if (value != "none") {
            for (const char c : value) {
                const auto suit = kSuitLetters.find(c);
                if (suit == std::string_view::npos)
                    Fail("bad value '" + value + "' for 'armor': expected none or suit letters of s, c, d, h");
                // The pointers stand in the order of kSuitLetters: 'd' is found at index 2, which
                // is diamonds.
                bool* plates[] = {&card.armor.spades, &card.armor.clubs, &card.armor.diamonds, &card.armor.hearts};
                *plates[suit] = true;
            }
        }
    } else if (key == "fixed") {
        // 'none' clears the flag and puts number and suit back to those of a default TCardInfo,
        // which undoes a value a layout gave.
        card.fixedCard = value != "none";
        // A joker is a wild card of number 15; the compiler checks the card is wild.
        const auto fixed = card.fixedCard && value != "joker" ? CardValue(key, value) : TCardInfo{};
        card.number = value == "joker" ? kJokerNumber : fixed.number;
        card.suit = fixed.suit;
    } else if (key == "coveredBy") {
        // 'none' gives an empty list that still counts as given, so the compiler leaves the card
        // uncovered whatever lies over it. In "1,2," the empty last item is refused by Int.
        std::vector<std::int32_t> links;
        if (value != "none") {
            std::size_t start = 0;
            while (start <= value.size()) {
                const auto end = std::min(value.find(',', start), value.size());
                links.push_back(Int(key, value.substr(start, end - start), 0, 999));
                start = end + 1;
            }
        }
        card.blockLinksIndexes = links;
        spec.linksGiven = true;
    } else {
        return false;
    }
    return true;
}

void DesignReader::Finish()
{
    line_ = 0;
    if (!design_.levelLine) Fail("no 'level' statement");
    if (!design_.cardsCountLine) Fail("no 'cardsCount' statement");
    if (design_.groups.empty()) Fail("no 'group'");
    for (const auto& group : design_.groups) {
        if (group.cards.empty()) {
            // An empty group does have a place in the text, so the message names it again.
            line_ = group.line;
            Fail("a group without cards");
        }
    }
}

int DesignReader::Int(const std::string& key, const std::string& value, int lo, int hi) const
{
    int out = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    // The whole text must be used up, so "12a" and "1.5" fail, as does an empty value. A number
    // too big for int sets ec, and both bounds are themselves allowed.
    if (ec != std::errc{} || end != value.data() + value.size() || out < lo || out > hi)
        Fail("bad value '" + value + "' for '" + key + "': expected a whole number " + std::to_string(lo) + ".." +
             std::to_string(hi));
    return out;
}

float DesignReader::Float(const std::string& key, const std::string& value, float lo, float hi) const
{
    float out = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    // from_chars also reads "nan" and "inf". A NaN is neither below lo nor above hi, so the range
    // test alone would let it through.
    if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(out) || out < lo || out > hi) {
        std::ostringstream range;
        range << lo << ".." << hi;
        Fail("bad value '" + value + "' for '" + key + "': expected a number " + range.str());
    }
    return out;
}

// No return follows the last call, because Fail is declared noreturn.
bool DesignReader::Bool(const std::string& key, const std::string& value) const
{
    if (value == "true") return true;
    if (value == "false") return false;
    Fail("bad value '" + value + "' for '" + key + "': expected true or false");
}

TCardInfo DesignReader::CardValue(const std::string& key, const std::string& value) const
{
    TCardInfo info;
    // The last letter is the suit and everything before it the rank, so "10h" splits into "10" and
    // 'h'. An empty value has no last letter and must not reach substr or back().
    const auto rank = value.empty()
                          ? kRankNames.end()
                          : std::find(kRankNames.begin(), kRankNames.end(), value.substr(0, value.size() - 1));
    const auto suit = value.empty() ? std::string_view::npos : kSuitLetters.find(value.back());
    if (rank == kRankNames.end() || suit == std::string_view::npos)
        Fail("bad value '" + value + "' for '" + key +
             "': expected a rank 2..10, J, Q, K or A and a suit s, c, d or h, as in Qh");
    // Ranks start at 2: "10" has index 8 and gives 10, "A" has index 12 and gives 14.
    info.number = static_cast<std::int32_t>(rank - kRankNames.begin()) + 2;
    info.suit = static_cast<std::int32_t>(suit);
    return info;
}

void DesignReader::Fail(const std::string& message) const
{
    // Gives "source:12: message", or "source: message" while line_ is 0.
    throw DesignError(design_.source + (line_ ? ":" + std::to_string(line_) : std::string()) + ": " + message);
}

} // namespace levels
