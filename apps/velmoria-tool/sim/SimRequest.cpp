#include "velmoria-tool/sim/SimRequest.h"

#include <algorithm>
#include <charconv>
#include <iterator>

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

} // namespace

SimRequest SimRequest::Parse(std::string_view line)
{
    const auto words = Words(line);
    if (words.empty()) throw SimError("empty command");
    const std::string_view command = words[0];
    const auto sub = [&](std::string_view name) { return words.size() > 1 && words[1] == name; };
    SimRequest request;
    const auto ints = [&](std::initializer_list<std::pair<std::size_t, const char*>> at) {
        for (const auto& [index, what] : at) request.numbers.push_back(Int(words[index], what));
    };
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
        const auto* button = std::ranges::find(kButtons, words[1], &Plain::name);
        if (button == std::end(kButtons)) throw SimError("usage: results replay|continue|map");
        request.kind = button->kind;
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
        } else {
            throw SimError("usage: set difficulty|upgrade|tutorial|money|wildcards ...");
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
    } else if (command == "shop") {
        constexpr const char* kUsage = "shop open|close | shop page upgrades|cards | shop buy KIND|wild|joker";
        if (sub("open") || sub("close")) {
            Arguments(words, 1, 1, kUsage);
            request.kind = sub("open") ? Kind::ShopOpen : Kind::ShopClose;
        } else if (sub("page")) {
            Arguments(words, 2, 2, kUsage);
            if (words[2] != "upgrades" && words[2] != "cards") throw SimError(std::string("usage: ") + kUsage);
            request.kind = words[2] == "upgrades" ? Kind::ShopPageUpgrades : Kind::ShopPageCards;
        } else if (sub("buy")) {
            Arguments(words, 2, 2, kUsage);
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
    } else if (command == "pointer") {
        Arguments(words, 2, 2, "pointer X Y");
        request.kind = Kind::Pointer;
        request.point = {Number<float>(words[1], "x"), Number<float>(words[2], "y")};
    } else {
        throw SimError("unknown command '" + std::string(command) + "'");
    }
    return request;
}

} // namespace tool
