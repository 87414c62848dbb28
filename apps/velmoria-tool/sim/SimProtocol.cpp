#include "velmoria-tool/sim/SimProtocol.h"

#include "velmoria-tool/sim/GameState.h"

#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace tool {

namespace {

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

template <class T>
T Number(std::string_view word, const char* what)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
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
    if (word.empty()) return numbers;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = word.find(',', at);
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

Json Point(platform::Vector2 at)
{
    return Json{{"ok", true}, {"x", at.x}, {"y", at.y}};
}

void Arguments(const std::vector<std::string_view>& words, std::size_t least, std::size_t most, const char* usage)
{
    const std::size_t given = words.size() - 1;
    if (given < least || given > most) throw SimError(std::string("usage: ") + usage);
}

} // namespace

const char* SimProtocol::Help()
{
    return "Commands, one a line:\n"
           "  profile new | profile load FILE | profile save FILE\n"
           "  set difficulty D | set upgrade KIND LEVEL | set tutorial on|off | set money N\n"
           "  set wildcards N,N,...    (an empty list: 'set wildcards')\n"
           "  level LOCATION INDEX     a campaign level, dealt and ready\n"
           "  level-file FILE [INDEX]  a level file played as campaign level INDEX (default its testLevel)\n"
           "  frames N                 N frames of 1/60 s\n"
           "  wait-idle                until no card, deck, row or effect animation runs\n"
           "  click G I | click-wild K | deck | undo | bonus K | finish\n"
           "  click-spider | click-roots | click-mist M   the held tool on a level-wide obstacle\n"
           "  pointer X Y (world units) | press | release | cancel\n"
           "  state                    the table, deck, pile, row and counters; each table card's\n"
           "                           isAnimating, its coins and manaPieces still to pay (0 once\n"
           "                           paid); money and mana: earned in this play; purse: the\n"
           "                           profile's coins and mana; held: what the pointer holds or null;\n"
           "                           undoAllowed: whether undo would take the last move back now\n";
}

Json SimProtocol::Execute(std::string_view line)
{
    const auto words = Words(line);
    try {
        if (words.empty()) throw SimError("empty command");
        const std::string_view command = words[0];
        const auto sub = [&](std::string_view name) { return words.size() > 1 && words[1] == name; };
        if (command == "profile") {
            if (sub("new")) {
                Arguments(words, 1, 1, "profile new");
                sim_.NewProfile();
            } else if (sub("load")) {
                Arguments(words, 2, 2, "profile load FILE");
                sim_.LoadProfile(std::string(words[2]));
            } else if (sub("save")) {
                Arguments(words, 2, 2, "profile save FILE");
                sim_.SaveProfile(std::string(words[2]));
            } else {
                throw SimError("usage: profile new | profile load FILE | profile save FILE");
            }
        } else if (command == "set") {
            if (sub("difficulty")) {
                Arguments(words, 2, 2, "set difficulty D");
                sim_.SetDifficulty(Int(words[2], "the difficulty"));
            } else if (sub("upgrade")) {
                Arguments(words, 3, 3, "set upgrade KIND LEVEL");
                sim_.SetUpgrade(Int(words[2], "the upgrade kind"), Int(words[3], "the upgrade level"));
            } else if (sub("tutorial")) {
                Arguments(words, 2, 2, "set tutorial on|off");
                sim_.SetTutorial(OnOff(words[2]));
            } else if (sub("money")) {
                Arguments(words, 2, 2, "set money N");
                sim_.SetMoney(Int(words[2], "the money"));
            } else if (sub("wildcards")) {
                Arguments(words, 1, 2, "set wildcards N,N,...");
                sim_.SetWildCards(IntList(words.size() > 2 ? words[2] : std::string_view()));
            } else {
                throw SimError("usage: set difficulty|upgrade|tutorial|money|wildcards ...");
            }
        } else if (command == "level") {
            Arguments(words, 2, 2, "level LOCATION INDEX");
            sim_.PlayLevel(Int(words[1], "the location"), Int(words[2], "the level"));
        } else if (command == "level-file") {
            Arguments(words, 1, 2, "level-file FILE [INDEX]");
            std::optional<int> index;
            if (words.size() > 2) index = Int(words[2], "the level");
            sim_.PlayLevelFile(std::string(words[1]), index);
        } else if (command == "frames") {
            Arguments(words, 1, 1, "frames N");
            sim_.RunFrames(Int(words[1], "the frame count"));
        } else if (command == "wait-idle") {
            Arguments(words, 0, 0, "wait-idle");
            return Json{{"ok", true}, {"frames", sim_.WaitIdle()}};
        } else if (command == "click") {
            Arguments(words, 2, 2, "click G I");
            return Point(sim_.ClickCard(Int(words[1], "the group"), Int(words[2], "the card")));
        } else if (command == "click-wild") {
            Arguments(words, 1, 1, "click-wild K");
            return Point(sim_.ClickWild(Int(words[1], "the row card")));
        } else if (command == "deck") {
            Arguments(words, 0, 0, "deck");
            return Point(sim_.ClickDeck());
        } else if (command == "undo") {
            Arguments(words, 0, 0, "undo");
            return Point(sim_.ClickUndo());
        } else if (command == "bonus") {
            Arguments(words, 1, 1, "bonus K");
            return Point(sim_.ClickBonus(Int(words[1], "the bonus")));
        } else if (command == "finish") {
            Arguments(words, 0, 0, "finish");
            return Point(sim_.ClickFinish());
        } else if (command == "click-spider") {
            Arguments(words, 0, 0, "click-spider");
            return Point(sim_.ClickSpider());
        } else if (command == "click-roots") {
            Arguments(words, 0, 0, "click-roots");
            return Point(sim_.ClickRoots());
        } else if (command == "click-mist") {
            Arguments(words, 1, 1, "click-mist M");
            return Point(sim_.ClickMist(Int(words[1], "the mist")));
        } else if (command == "pointer") {
            Arguments(words, 2, 2, "pointer X Y");
            sim_.MovePointer({Number<float>(words[1], "x"), Number<float>(words[2], "y")});
        } else if (command == "press") {
            Arguments(words, 0, 0, "press");
            sim_.Press();
        } else if (command == "release") {
            Arguments(words, 0, 0, "release");
            sim_.Release();
        } else if (command == "cancel") {
            Arguments(words, 0, 0, "cancel");
            sim_.Cancel();
        } else if (command == "state") {
            Arguments(words, 0, 0, "state");
            Json state{{"ok", true}};
            state.update(GameState());
            return state;
        } else {
            throw SimError("unknown command '" + std::string(command) + "'");
        }
        return Json{{"ok", true}};
    } catch (const std::exception& error) {
        return Json{{"ok", false}, {"error", error.what()}};
    }
}

void SimProtocol::Run(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace tool
