/*
 * Turns one command line into a SimRequest for SimProtocol::Execute to carry out. Parse splits the
 * line into words, takes the first as the command and checks the argument count before it converts
 * an argument; the matching branch then sets the kind and the fields that go with it. A line that
 * does not fit is thrown as a SimError whose text becomes the reply. Only the form is judged here:
 * whether a level or an upgrade of that number exists is left to the simulation. Nothing is kept
 * between calls.
 */
#include "velmoria-tool/sim/SimRequest.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace tool {

namespace {

// Splits at runs of spaces, tabs and carriage returns, so leading, trailing and doubled blanks
// give no empty words: ` click 2  5` yields click, 2 and 5. The views point into the caller's text
// and are valid only as long as it is. There is no quoting, so a file name with a space falls into
// two words.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Converts a whole word to T, int or float in this file. `what` names the argument in the message:
// the word x for "the money" is refused with "the money must be a number, not 'x'".
template <class T>
T Number(std::string_view word, const char* what)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Both tests are needed. from_chars reports an error when the word does not begin with a
    // number or the value is out of T's range, but it stops without one at the first character
    // that does not fit. `12x` converts to 12 and is refused only because the end of the word was
    // not reached, and so is `1.5` read as an int.
    if (error != std::errc() || end != word.data() + word.size())
        throw SimError(std::string(what) + " must be a number, not '" + std::string(word) + "'");
    return value;
}

int Int(std::string_view word, const char* what)
{
    return Number<int>(word, what);
}

std::vector<int> IntList(std::string_view word)
{
    std::vector<int> numbers;
    // A `set wildcards` without a list is valid and means no numbers; without this return the
    // empty word would go to Int and be refused.
    if (word.empty()) return numbers;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = word.find(',', at);
        // At the last number comma is npos, and npos - at is still larger than what remains, so
        // substr takes the rest of the word. In `2,0,5` the pieces start at 0, 2 and 4. An empty
        // piece, as in `2,,5` or after a trailing comma, is refused by Int.
        numbers.push_back(Int(word.substr(at, comma - at), "a wild card"));
        if (comma == std::string_view::npos) return numbers;
        at = comma + 1;
    }
}

bool OnOff(std::string_view word)
{
    if (word == "on") return true;
    if (word == "off") return false;
    throw SimError("expected on or off, not '" + std::string(word) + "'");
}

// Counts the words after the command, a subcommand included: `set money 50` has two, hence the
// bounds 2 and 2 at its call. The list must not be empty, or size() - 1 would wrap around. After
// this call a branch may read words[1] to words[least] without a test.
void Arguments(const std::vector<std::string_view>& words, std::size_t least, std::size_t most, const char* usage)
{
    const std::size_t given = words.size() - 1;
    if (given < least || given > most) throw SimError(std::string("usage: ") + usage);
}

// A command of no arguments, by its name.
struct Plain {
    std::string_view name;
    SimRequest::Kind kind;
};
// Searched before the chain of branches in Parse, so another command without arguments needs only
// a row here and no branch. Each name must view a whole literal, because Parse hands name.data()
// on as a null-terminated string.
constexpr Plain kPlain[] = {
    {"wait-idle", SimRequest::Kind::WaitIdle},
    {"deck", SimRequest::Kind::Deck},
    {"undo", SimRequest::Kind::Undo},
    {"finish", SimRequest::Kind::Finish},
    {"press", SimRequest::Kind::Press},
    {"release", SimRequest::Kind::Release},
    {"cancel", SimRequest::Kind::Cancel},
    {"state", SimRequest::Kind::State},
    {"click-spider", SimRequest::Kind::ClickSpider},
    {"click-roots", SimRequest::Kind::ClickRoots},
};

// A key by the name the protocol gives it: Escape, Return, Space, Tab, Backspace, Delete, the
// arrows (Left, Right, Up, Down), Home, End, PageUp, PageDown, F1 to F12, A to Z, 0 to 9.
platform::Key KeyNamed(std::string_view name)
{
    using platform::Key;
    constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Escape", Key::Escape}, {"Return", Key::Return},       {"Space", Key::Space},
        {"Tab", Key::Tab},       {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
        {"Left", Key::Left},     {"Right", Key::Right},         {"Up", Key::Up},
        {"Down", Key::Down},     {"Home", Key::Home},           {"End", Key::End},
        {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    };
    for (const auto& [named, key] : kNamed)
        if (name == named) return key;
    // Holds only while the enumerators from A, from Digit0 and from F1 follow one another without
    // gaps: `C` is A + 2, `7` is Digit0 + 7.
    const auto offset = [](Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); };
    // The length test keeps a lone `F` a letter and leaves F1 and up to the branch below.
    // Lower-case letters match nothing and are refused.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return offset(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return offset(Key::Digit0, name[0] - '0');
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // Testing the conversion here instead of calling Number lets a word such as `Fx` fall
        // through to the common error below. `F12` gives n = 12 and so F1 + 11; `F0` and `F13`
        // fail the range test.
        if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12)
            return offset(Key::F1, n - 1);
    }
    throw SimError("no key named '" + std::string(name) + "'");
}

} // namespace

// Tries the special forms first, then the table of plain commands, then the branches by command
// word. `press NAME` has to come before the table, whose own `press` row allows no argument and
// would refuse it. Words are compared exactly, so case matters.
SimRequest SimRequest::Parse(std::string_view line)
{
    const auto words = Words(line);
    // Run skips blank lines, so this is for callers that give Execute a line directly. It also
    // protects words[0] below and the subtraction in Arguments.
    if (words.empty()) throw SimError("empty command");
    const std::string_view command = words[0];
    // False when there is no second word, so a branch can ask before the count is checked; a bare
    // `set` then ends in the usage error of its branch.
    const auto sub = [&](std::string_view name) { return words.size() > 1 && words[1] == name; };
    SimRequest request;
    // Appends in the order listed, which is the order Execute indexes by. Each pair starts with a
    // position in words, the command being 0, and that position is not checked, so Arguments has
    // to run first. `set upgrade 3 2` reads positions 2 and 3 and stores 3, 2.
    const auto ints = [&](std::initializer_list<std::pair<std::size_t, const char*>> at) {
        for (const auto& [index, what] : at) request.numbers.push_back(Int(words[index], what));
    };
    // "press" alone is the primary button; with a name, that button of the open screen.
    if (command == "press" && words.size() == 2) {
        request.kind = Kind::PressButton;
        request.text = words[1];
        return request;
    }
    if (command == "type") {
        // Everything after the command and one space, spaces included.
        const auto at = static_cast<std::size_t>(command.data() - line.data()) + command.size() + 1;
        // The offset is taken from the line itself, which works because command is a view into it.
        // In ` type  a` the command starts at 1, so the text starts at 1 + 4 + 1 = 6 and keeps the
        // second space. The word count refuses a text of nothing but blanks.
        if (words.size() < 2 || at >= line.size()) throw SimError("usage: type TEXT");
        // Only carriage returns are cut from the end, since a line of CRLF input still carries
        // one; trailing spaces remain part of the text.
        std::string_view typed = line.substr(at);
        while (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
        request.kind = Kind::Type;
        request.text = typed;
        return request;
    }
    if (command == "key") {
        Arguments(words, 1, 1, "key NAME");
        request.kind = Kind::KeyPress;
        request.key = KeyNamed(words[1]);
        return request;
    }
    for (const Plain& plain : kPlain) {
        if (command != plain.name) continue;
        Arguments(words, 0, 0, plain.name.data());
        request.kind = plain.kind;
        return request;
    }
    if (command == "profile") {
        if (sub("new")) {
            Arguments(words, 1, 1, "profile new");
            request.kind = Kind::ProfileNew;
        } else if (sub("load") || sub("save")) {
            request.kind = sub("load") ? Kind::ProfileLoad : Kind::ProfileSave;
            Arguments(words, 1, 2, sub("load") ? "profile load [FILE]" : "profile save [FILE]");
            if (words.size() > 2) request.file = words[2];
        } else {
            throw SimError("usage: profile new | profile load [FILE] | profile save [FILE]");
        }
    } else if (command == "results") {
        constexpr Plain kButtons[] = {
            {"replay", Kind::ResultsReplay}, {"continue", Kind::ResultsContinue}, {"map", Kind::ResultsMap}};
        Arguments(words, 1, 1, "results replay|continue|map");
        // Searches by the name member. A word that is not in the table gives the end pointer,
        // which has to be ruled out before kind is read.
        const auto* button = std::ranges::find(kButtons, words[1], &Plain::name);
        if (button == std::end(kButtons)) throw SimError("usage: results replay|continue|map");
        request.kind = button->kind;
    } else if (command == "menu") {
        // The in-game menu.
        constexpr Plain kButtons[] = {{"continue", Kind::MenuContinue},
                                      {"replay", Kind::MenuReplay},
                                      {"options", Kind::MenuOptions},
                                      {"map", Kind::MenuMap},
                                      {"exit", Kind::MenuExit}};
        constexpr const char* kUsage = "menu [continue|replay|options|map|exit]";
        Arguments(words, 0, 1, kUsage);
        // The bare command has a meaning of its own; a second word replaces this kind with that of
        // its button.
        request.kind = Kind::Menu;
        if (words.size() > 1) {
            const auto* button = std::ranges::find(kButtons, words[1], &Plain::name);
            if (button == std::end(kButtons)) throw SimError(std::string("usage: ") + kUsage);
            request.kind = button->kind;
        }
    } else if (command == "set") {
        if (sub("difficulty")) {
            Arguments(words, 2, 2, "set difficulty D");
            request.kind = Kind::Difficulty;
            ints({{2, "the difficulty"}});
        } else if (sub("upgrade")) {
            Arguments(words, 3, 3, "set upgrade KIND LEVEL");
            request.kind = Kind::Upgrade;
            ints({{2, "the upgrade kind"}, {3, "the upgrade level"}});
        } else if (sub("tutorial")) {
            Arguments(words, 2, 2, "set tutorial on|off");
            request.kind = Kind::Tutorial;
            request.on = OnOff(words[2]);
        } else if (sub("money")) {
            Arguments(words, 2, 2, "set money N");
            request.kind = Kind::Money;
            ints({{2, "the money"}});
        } else if (sub("wildcards")) {
            Arguments(words, 1, 2, "set wildcards N,N,...");
            request.kind = Kind::WildCards;
            request.numbers = IntList(words.size() > 2 ? words[2] : std::string_view());
        } else if (sub("passed")) {
            Arguments(words, 2, 3, "set passed N [STARS]");
            request.kind = Kind::Passed;
            ints({{2, "the level count"}});
            // The list ends up with one or two numbers, and Execute tells by its size whether the
            // stars were given.
            if (words.size() > 3) ints({{3, "the stars"}});
        } else if (sub("built")) {
            Arguments(words, 3, 3, "set built LOCATION on|off");
            request.kind = Kind::LocationBuilt;
            ints({{2, "the location"}});
            request.on = OnOff(words[3]);
        } else {
            throw SimError("usage: set difficulty|upgrade|tutorial|money|wildcards|passed|built ...");
        }
    } else if (command == "level") {
        Arguments(words, 2, 2, "level LOCATION INDEX");
        request.kind = Kind::Level;
        ints({{1, "the location"}, {2, "the level"}});
    } else if (command == "level-file") {
        Arguments(words, 1, 2, "level-file FILE [INDEX]");
        request.kind = Kind::LevelFile;
        request.file = words[1];
        if (words.size() > 2) ints({{2, "the level"}});
    } else if (command == "frames") {
        Arguments(words, 1, 1, "frames N");
        request.kind = Kind::Frames;
        ints({{1, "the frame count"}});
    } else if (command == "click") {
        Arguments(words, 2, 2, "click G I");
        request.kind = Kind::Click;
        ints({{1, "the group"}, {2, "the card"}});
    } else if (command == "click-wild") {
        Arguments(words, 1, 1, "click-wild K");
        request.kind = Kind::ClickWild;
        ints({{1, "the row card"}});
    } else if (command == "click-mist") {
        Arguments(words, 1, 1, "click-mist M");
        request.kind = Kind::ClickMist;
        ints({{1, "the mist"}});
    } else if (command == "bonus") {
        Arguments(words, 1, 1, "bonus K");
        request.kind = Kind::Bonus;
        ints({{1, "the bonus"}});
    } else if (command == "placeholder") {
        Arguments(words, 1, 1, "placeholder play|map");
        if (!sub("play") && !sub("map")) throw SimError("usage: placeholder play|map");
        request.kind = sub("play") ? Kind::PlaceholderPlay : Kind::PlaceholderMap;
    } else if (command == "map") {
        if (sub("open") || sub("play")) {
            Arguments(words, 1, 1, sub("open") ? "map open" : "map play");
            request.kind = sub("open") ? Kind::MapOpen : Kind::MapPlay;
        } else if (sub("scroll")) {
            Arguments(words, 2, 2, "map scroll X");
            request.kind = Kind::MapScroll;
            // Distances may have a fraction, such as 12.5, or a minus sign for the other
            // direction; Execute reads only x.
            request.point = {Number<float>(words[2], "the distance"), 0};
        } else if (sub("level")) {
            Arguments(words, 2, 2, "map level N");
            request.kind = Kind::MapLevel;
            ints({{2, "the level"}});
        } else if (sub("button")) {
            Arguments(words, 2, 2, "map button NAME");
            request.kind = Kind::MapButton;
            // Taken as typed: a name outside the help's list passes here and is left to the
            // simulation.
            request.name = words[2];
        } else {
            throw SimError("usage: map open | map scroll X | map level N | map play | map button NAME");
        }
    } else if (command == "build") {
        Arguments(words, 1, 1, "build B");
        request.kind = Kind::Build;
        ints({{1, "the build button"}});
    } else if (command == "awards") {
        Arguments(words, 1, 1, "awards open");
        if (!sub("open")) throw SimError("usage: awards open");
        request.kind = Kind::AwardsOpen;
    } else if (command == "extras") {
        constexpr const char* kUsage = "extras open | extras ost|wallpapers|characters | extras ost copy [N] | "
                                       "extras wallpapers copy";
        Arguments(words, 1, 3, kUsage);
        const bool copy = words.size() > 2 && words[2] == "copy";
        // The third word can only be `copy`, so `extras ost 4` is refused here. The conditions
        // below rule out the remaining misfits, such as `extras open copy` or `extras wallpapers
        // copy 1`, which end in the same usage error.
        if (words.size() > 2 && !copy) throw SimError(std::string("usage: ") + kUsage);
        if (sub("open") && words.size() == 2) {
            request.kind = Kind::ExtrasOpen;
        } else if (sub("ost")) {
            request.kind = copy ? Kind::ExtrasCopyOST : Kind::ExtrasOST;
            // A fourth word can only follow `copy`, so here it is the piece. Otherwise 0 is stored
            // as the default that Execute reads as n[0] for a copy; when the command only opens
            // the panel the number goes unread.
            if (words.size() == 4) ints({{3, "the piece"}});
            else
                request.numbers.push_back(0);
        } else if (sub("wallpapers") && words.size() < 4) {
            request.kind = copy ? Kind::ExtrasCopyWallpaper : Kind::ExtrasWallpapers;
        } else if (sub("characters") && !copy) {
            request.kind = Kind::ExtrasCharacters;
        } else {
            throw SimError(std::string("usage: ") + kUsage);
        }
    } else if (command == "shop") {
        constexpr const char* kUsage = "shop open|close | shop page upgrades|cards | shop buy KIND|wild|joker";
        if (sub("open") || sub("close")) {
            Arguments(words, 1, 1, kUsage);
            request.kind = sub("open") ? Kind::ShopOpen : Kind::ShopClose;
        } else if (sub("page")) {
            Arguments(words, 2, 2, kUsage);
            // Both spellings are checked first because the next line takes any word other than
            // `upgrades` as the cards page.
            if (words[2] != "upgrades" && words[2] != "cards") throw SimError(std::string("usage: ") + kUsage);
            request.kind = words[2] == "upgrades" ? Kind::ShopPageUpgrades : Kind::ShopPageCards;
        } else if (sub("buy")) {
            Arguments(words, 2, 2, kUsage);
            // The two words are tried before the number, so `shop buy 3` stores 3 as the upgrade
            // kind and a misspelt `jokr` is reported as not being a number.
            if (words[2] == "wild") request.kind = Kind::ShopBuyWild;
            else if (words[2] == "joker")
                request.kind = Kind::ShopBuyJoker;
            else {
                request.kind = Kind::ShopBuyUpgrade;
                ints({{2, "the upgrade kind"}});
            }
        } else {
            throw SimError(std::string("usage: ") + kUsage);
        }
    } else if (command == "tutorial") {
        constexpr const char* kUsage = "tutorial next|skip";
        Arguments(words, 1, 1, kUsage);
        if (!sub("next") && !sub("skip")) throw SimError(std::string("usage: ") + kUsage);
        request.kind = sub("next") ? Kind::TutorialNext : Kind::TutorialSkip;
    } else if (command == "pointer") {
        Arguments(words, 2, 2, "pointer X Y");
        request.kind = Kind::Pointer;
        request.point = {Number<float>(words[1], "x"), Number<float>(words[2], "y")};
    } else if (command == "message") {
        // The size is tested before words[2] is read. Comparing the text itself limits the button
        // to 0 or 1, so `2` and even `01` get the usage message.
        if (!sub("press") || words.size() != 3 || (words[2] != "0" && words[2] != "1"))
            throw SimError("usage: message press 0|1");
        request.kind = Kind::MessagePress;
        ints({{2, "the button"}});
    } else if (command == "dialog") {
        if (!sub("next") || words.size() != 2) throw SimError("usage: dialog next");
        request.kind = Kind::DialogNext;
    } else {
        throw SimError("unknown command '" + std::string(command) + "'");
    }
    // Fields the command did not set keep what a new request holds. Execute relies on that for
    // optional arguments: numbers is still empty after `level-file FILE`.
    return request;
}

} // namespace tool
