#include "velmoria-tool/sim/SimProtocol.h"

#include "velmoria-tool/sim/GameState.h"

#include <optional>

namespace tool {

namespace {

Json Point(platform::Vector2 at)
{
    return Json{{"ok", true}, {"x", at.x}, {"y", at.y}};
}

// The file a profile request names; none means the profile's own.
std::optional<std::filesystem::path> File(const SimRequest& request)
{
    if (request.file.empty()) return std::nullopt;
    return request.file;
}

} // namespace

const char* SimProtocol::Help()
{
    return "Commands, one a line:\n"
           "  profile new | profile load [FILE] | profile save [FILE]\n"
           "                           with no FILE as the game does: the chosen profile of the\n"
           "                           profile folder's Saves (a default one when it is missing or\n"
           "                           unreadable), the current profile into its own file there\n"
           "  set difficulty D | set upgrade KIND LEVEL | set tutorial on|off | set money N\n"
           "  set wildcards N,N,...    (an empty list: 'set wildcards')\n"
           "  level LOCATION INDEX     a campaign level, dealt and ready\n"
           "  level-file FILE [INDEX]  a level file played as campaign level INDEX (default its testLevel)\n"
           "  frames N                 N frames of 1/60 s\n"
           "  wait-idle                until no card, deck, row or effect animation runs\n"
           "  click G I | click-wild K | deck | undo | bonus K | finish\n"
           "  click-spider | click-roots | click-mist M   the held tool on a level-wide obstacle\n"
           "  results replay|continue|map   a button of the results panel, then frames until the\n"
           "                           next level is dealt or the stand-in of a screen still to\n"
           "                           come shows\n"
           "  pointer X Y (world units) | press | release | cancel\n"
           "  shop open | shop close      the panel's shop button, the shop's close button; each waits\n"
           "                           until the shop stands open or shut\n"
           "  shop page upgrades|cards    the shop on that page: opened by the panel's shop or wild-card\n"
           "                           shop button, or turned over by the shop's page switch\n"
           "  shop buy KIND|wild|joker    the buy button of upgrade KIND (0..11) on the upgrades page,\n"
           "                           or of a wild card or joker on the cards page; a disabled button\n"
           "                           is pressed all the same and refuses\n"
           "  state                    the table, deck, pile, row and counters; each table card's\n"
           "                           isAnimating, its coins and manaPieces still to pay (0 once\n"
           "                           paid); money and mana: earned in this play; purse: the\n"
           "                           profile's coins and mana; held: what the pointer holds or null;\n"
           "                           undoAllowed: whether undo would take the last move back now;\n"
           "                           screen: the screen shown (Placeholder: destination says which\n"
           "                           screen it stands in for); results: open, and once open stars,\n"
           "                           cardBonus, medal (its text key), continueTo (building, level,\n"
           "                           map or menu), replayEnabled, mapShown\n"
           "Every level's results book the outcome into the profile and save it, as in the game.\n";
}

Json SimProtocol::Execute(std::string_view line)
{
    using Kind = SimRequest::Kind;
    try {
        const SimRequest request = SimRequest::Parse(line);
        const auto& n = request.numbers;
        switch (request.kind) {
        case Kind::ProfileNew: sim_.NewProfile(); break;
        case Kind::ProfileLoad: sim_.LoadProfile(File(request)); break;
        case Kind::ProfileSave: sim_.SaveProfile(File(request)); break;
        case Kind::Difficulty: sim_.SetDifficulty(n[0]); break;
        case Kind::Upgrade: sim_.SetUpgrade(n[0], n[1]); break;
        case Kind::Tutorial: sim_.SetTutorial(request.on); break;
        case Kind::Money: sim_.SetMoney(n[0]); break;
        case Kind::WildCards: sim_.SetWildCards(n); break;
        case Kind::Level: sim_.PlayLevel(n[0], n[1]); break;
        case Kind::LevelFile:
            sim_.PlayLevelFile(request.file, n.empty() ? std::nullopt : std::optional<int>(n[0]));
            break;
        case Kind::Frames: sim_.RunFrames(n[0]); break;
        case Kind::WaitIdle: return Json{{"ok", true}, {"frames", sim_.WaitIdle()}};
        case Kind::Click: return Point(sim_.ClickCard(n[0], n[1]));
        case Kind::ClickWild: return Point(sim_.ClickWild(n[0]));
        case Kind::Deck: return Point(sim_.ClickDeck());
        case Kind::Undo: return Point(sim_.ClickUndo());
        case Kind::Bonus: return Point(sim_.ClickBonus(n[0]));
        case Kind::Finish: return Point(sim_.ClickFinish());
        case Kind::ClickSpider: return Point(sim_.ClickSpider());
        case Kind::ClickRoots: return Point(sim_.ClickRoots());
        case Kind::ClickMist: return Point(sim_.ClickMist(n[0]));
        case Kind::Pointer: sim_.MovePointer(request.point); break;
        case Kind::Press: sim_.Press(); break;
        case Kind::Release: sim_.Release(); break;
        case Kind::Cancel: sim_.Cancel(); break;
        case Kind::ResultsReplay: return Point(sim_.ClickResults(Simulation::ResultsButton::Replay));
        case Kind::ResultsContinue: return Point(sim_.ClickResults(Simulation::ResultsButton::Continue));
        case Kind::ResultsMap: return Point(sim_.ClickResults(Simulation::ResultsButton::Map));
        case Kind::ShopOpen: sim_.OpenShop(); break;
        case Kind::ShopClose: sim_.CloseShop(); break;
        case Kind::ShopPageUpgrades: sim_.ShowShopPage(0); break;
        case Kind::ShopPageCards: sim_.ShowShopPage(1); break;
        case Kind::ShopBuyUpgrade: return Point(sim_.BuyUpgrade(n[0]));
        case Kind::ShopBuyWild: return Point(sim_.BuyCard(false));
        case Kind::ShopBuyJoker: return Point(sim_.BuyCard(true));
        case Kind::State: {
            Json state{{"ok", true}};
            state.update(GameState());
            return state;
        }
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
