/*
 * Fills the static text records from two XML documents, one with the words and one with the
 * layout, and applies them to labels. A table of sections ties each key name to its record:
 * LoadTexts picks the language, LoadTextsFrom pairs the sections of both documents by name, and
 * LoadKey chooses a reader by the record's type. ResetRecords and ForEachText walk the same table,
 * so a record added there is loaded, reset and visited together. Records are at their initial
 * values until a load succeeds, and AssignText copies whatever they hold at that moment.
 */
#include "ui/text/s_TextData.h"

#include "core/F.h"
#include "platform/diag/Assert.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Resources.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/window/Screen.h"
#include "platform/xml/Xml.h"
#include "ui/text/s_TextOrigin.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <variant>

using platform::XmlNode;

// Set only at the end of a successful LoadTexts, so a failed load is tried again on the next call.
// While it is set LoadTexts does nothing, so a change of language needs it cleared first.
bool s_TextData::textWereLoaded = false;
// When not empty, this code is used in place of the system language.
std::string s_TextData::debugLanguage;
// Lets LoadTexts lay the loose files over the packed texts.
bool s_TextData::loadLocalizationFromExternalFile = false;
// The three words are plain strings without layout, so they stand outside the section table and
// are loaded and reset by name.
std::string s_TextData::player;
std::string s_TextData::loading;
std::string s_TextData::version;

txt_Button s_TextData::game_buttonMenu, s_TextData::game_buttonShop, s_TextData::game_buttonWildShop,
    s_TextData::game_buttonFinish, s_TextData::game_buttonCombo;
txt_Text s_TextData::game_comboText;
txt_Button s_TextData::bs_buttonMap, s_TextData::bs_buttonContinue;
txt_Text s_TextData::bs_nextLocation;
txt_Button s_TextData::tut_skipTutorial, s_TextData::bs_buttonBuy;
txt_Text s_TextData::game_level;
txt_Button s_TextData::game_buttonUndo;
txt_Text s_TextData::game_coins, s_TextData::game_mana, s_TextData::game_multiplier, s_TextData::game_time;
std::array<txt_Button, 4> s_TextData::game_bonusNames;

txt_Text s_TextData::mm_welcomeMessage_0, s_TextData::mm_welcomeMessage_1;
txt_Button s_TextData::mm_buttonPlay, s_TextData::mm_buttonAchievements, s_TextData::mm_buttonOptions,
    s_TextData::mm_buttonCredits, s_TextData::mm_buttonExit;
txt_Text s_TextData::choosePlayer_title;
txt_Button s_TextData::choosePlayer_buttonChoose, s_TextData::choosePlayer_buttonCreate,
    s_TextData::choosePlayer_buttonDelete;
txt_Text s_TextData::enterName_title;
txt_Button s_TextData::enterName_buttonOk, s_TextData::enterName_buttonCancel;
txt_Text s_TextData::newGame_title, s_TextData::newGame_hint, s_TextData::newGame_tutorial;
txt_Button s_TextData::newGame_buttonNormal, s_TextData::newGame_buttonTimed, s_TextData::newGame_buttonRelaxed;
txt_Text s_TextData::newGame_normal, s_TextData::newGame_timed, s_TextData::newGame_relaxed;
txt_Text s_TextData::mm_logo;

txt_Text s_TextData::extras_panel_title;
txt_Button s_TextData::extras_buttonOST, s_TextData::extras_buttonWallpapers, s_TextData::extras_buttonCharacters,
    s_TextData::extras_button;
txt_Text s_TextData::extras_ost_title;
std::array<txt_Text, 7> s_TextData::extras_ost_track;
txt_Button s_TextData::extras_ost_gotoFolder;
txt_Text s_TextData::extras_wp_title;
txt_Button s_TextData::extras_wp_previous, s_TextData::extras_wp_next, s_TextData::extras_wp_set,
    s_TextData::extras_wp_gotoFolder;
txt_Text s_TextData::extras_wp_stretch, s_TextData::extras_ch_title;
txt_Button s_TextData::extras_ch_previous, s_TextData::extras_ch_next;
std::array<txt_Text, 4> s_TextData::extras_ch_name;
std::array<txt_Text, 4> s_TextData::extras_ch_text;

txt_Text s_TextData::options_title, s_TextData::options_music, s_TextData::options_sfx, s_TextData::options_ambience,
    s_TextData::options_tutorial, s_TextData::options_fullscreen, s_TextData::options_cursor,
    s_TextData::options_difficulty, s_TextData::options_normal, s_TextData::options_timed, s_TextData::options_relaxed;
txt_Button s_TextData::options_buttonApply, s_TextData::options_buttonBacksPanel;
txt_Text s_TextData::options_startAtMap, s_TextData::options_language;
txt_Button s_TextData::options_languageName;
txt_Text s_TextData::backsPanel_title;
txt_Button s_TextData::backsPanel_buttonApply;

txt_Button s_TextData::map_buttonOptions, s_TextData::map_buttonShop, s_TextData::map_buttonBacksPanel,
    s_TextData::map_buttonPlay, s_TextData::map_buttonLocation, s_TextData::map_buttonMenu,
    s_TextData::map_buttonAchievements, s_TextData::map_buttonPreExit_Continue, s_TextData::map_buttonPreExit_MainMenu,
    s_TextData::map_buttonPreExit_ExitGame;
txt_Text s_TextData::map_progress, s_TextData::map_level;

txt_Text s_TextData::shop_title;
txt_Button s_TextData::shop_buttonWildShop;
std::array<txt_Text, 12> s_TextData::shop_descriptions;
txt_Text s_TextData::wildShop_title;
txt_Button s_TextData::wildShop_buttonBuyWild, s_TextData::wildShop_buttonBuyJoker, s_TextData::wildShop_buttonShop;
txt_Button s_TextData::shop_buttonBuy;

txt_Text s_TextData::results_level, s_TextData::results_medal_none, s_TextData::results_medal_bronze,
    s_TextData::results_medal_silver, s_TextData::results_medal_gold, s_TextData::results_coins,
    s_TextData::results_mana, s_TextData::results_cards;
txt_Button s_TextData::results_buttonReplay, s_TextData::results_buttonContinue, s_TextData::results_buttonMap;
txt_Text s_TextData::results_saveFailed;

txt_Button s_TextData::igm_buttonContinue, s_TextData::igm_buttonReplay, s_TextData::igm_buttonOptions,
    s_TextData::igm_buttonMap, s_TextData::igm_buttonExit;

txt_Message s_TextData::msg_ays, s_TextData::msg_exit, s_TextData::msg_exittomap, s_TextData::msg_replay,
    s_TextData::msg_exittomenu, s_TextData::msg_profilescount, s_TextData::msg_profilename,
    s_TextData::msg_profileempty, s_TextData::msg_noprofiles, s_TextData::msg_badprofile,
    s_TextData::msg_profilenotfound, s_TextData::msg_speedBonusNa, s_TextData::msg_locationComplete,
    s_TextData::msg_buildAllBefore;
txt_Message s_TextData::msg_extrasCopied, s_TextData::msg_extrasCopiedBeside, s_TextData::msg_extrasCopyFailed;
txt_Button s_TextData::msg_buttonContinue, s_TextData::msg_buttonYes, s_TextData::msg_buttonNo,
    s_TextData::msg_buttonOk, s_TextData::msg_buttonCancel;

// The document decides how long each list is; a list with no entries is simply empty.
s_TextData::TutorialList s_TextData::tut_map_0, s_TextData::tut_level_0, s_TextData::tut_building_0,
    s_TextData::tut_level_1, s_TextData::tut_level_2, s_TextData::tut_level_3, s_TextData::tut_level_5,
    s_TextData::tut_level_6, s_TextData::tut_level_8, s_TextData::tut_level_11, s_TextData::tut_level_14,
    s_TextData::tut_level_23, s_TextData::tut_level_40, s_TextData::tut_level_80, s_TextData::tut_level_81,
    s_TextData::tut_level_120, s_TextData::tut_level_122;

// Indexed by dialogue, then by line: the entry "dialog_2_0" lands in dialogs[2][0].
std::vector<std::vector<txt_Dialog>> s_TextData::dialogs;

txt_Button s_TextData::credits_buttonClose;
std::vector<txt_Credit> s_TextData::credits;

txt_Text s_TextData::awards_title;
std::array<txt_Text, 10> s_TextData::awardsNames;
std::array<txt_Text, 10> s_TextData::awardsDescriptions;
txt_Button s_TextData::awards_buttonBack;

std::array<txt_Text, 7> s_TextData::locationNames;
txt_Text s_TextData::options_readability, s_TextData::options_largeMarks, s_TextData::options_fourColour,
    s_TextData::options_fastAnimations, s_TextData::options_capDrawing;
txt_Button s_TextData::awards_buttonStatistics;
txt_Text s_TextData::stats_title, s_TextData::stats_levelsPlayed, s_TextData::stats_levelsCleared,
    s_TextData::stats_streak, s_TextData::stats_bestStreak, s_TextData::stats_bestCombo, s_TextData::stats_cardsPlayed,
    s_TextData::stats_stars;
std::array<txt_Button, 3> s_TextData::stats_buttonDifficulty;
txt_Button s_TextData::stats_buttonBack;

txt_Text s_TextData::ratemyapp_title, s_TextData::ratemyapp_thanks;
txt_Button s_TextData::ratemyapp_rate, s_TextData::ratemyapp_remindlater, s_TextData::ratemyapp_no;

namespace {
using TD = s_TextData;

// What one key of a section fills. A fixed collection's elements are keys of their own, made
// fresh before they load.
using Target = std::variant<txt_Text*, txt_Button*, txt_Message*, TD::TutorialList*>;
// The name is both the attribute that holds the words and the child element that holds the
// parameters. The target points at a static record, so keys can be copied and kept freely. With
// fresh set, the record goes back to its initial values before it loads; without it, whatever the
// documents leave out keeps its earlier value.
struct Key {
    std::string name;
    Target target;
    bool fresh = false;
};
// The name must equal the element name in both documents. It is a view, so it has to come from a
// literal or other text that lasts as long as the table.
struct Section {
    std::string_view name;
    std::vector<Key> keys;
};

// Names the key by the field, so the two never differ.
#define VM_TEXT_KEY(field)                                                                                             \
    Key                                                                                                                \
    {                                                                                                                  \
#field, &TD::field                                                                                             \
    }

// Adds one key per array element, numbered from 0. With the prefix "award_" and the suffix
// "_name", element 3 gets the key "award_3_name". The array's size alone sets how many keys there
// are, so growing an array asks the documents for more entries.
template <class Record, std::size_t N>
void AddCollection(std::vector<Key>& keys, std::array<Record, N>& records, std::string_view prefix,
                   std::string_view suffix = {})
{
    for (std::size_t i = 0; i < N; ++i)
        keys.push_back(Key{std::string(prefix) + std::to_string(i) + std::string(suffix), &records[i], true});
}

// The sections in the order the loader reads their keys. Words, Dialogs and the credit blocks
// are read by their own rules.
const std::vector<Section>& Sections()
{
    // Built on the first call and then shared. Being local to the function, it is ready for
    // whichever caller comes first and does not depend on the order in which statics are
    // initialised.
    static const std::vector<Section> sections = [] {
        std::vector<Section> all;
        all.push_back({"Game",
                       {VM_TEXT_KEY(game_buttonMenu), VM_TEXT_KEY(game_buttonShop), VM_TEXT_KEY(game_buttonWildShop),
                        VM_TEXT_KEY(game_buttonFinish), VM_TEXT_KEY(game_buttonCombo), VM_TEXT_KEY(game_comboText),
                        VM_TEXT_KEY(bs_buttonMap), VM_TEXT_KEY(bs_buttonContinue), VM_TEXT_KEY(bs_nextLocation),
                        VM_TEXT_KEY(tut_skipTutorial), VM_TEXT_KEY(bs_buttonBuy), VM_TEXT_KEY(game_level),
                        VM_TEXT_KEY(game_buttonUndo), VM_TEXT_KEY(game_coins), VM_TEXT_KEY(game_mana),
                        VM_TEXT_KEY(game_multiplier), VM_TEXT_KEY(game_time)}});
        // Gives "game_bonus_0_name" to "game_bonus_3_name".
        AddCollection(all.back().keys, TD::game_bonusNames, "game_bonus_", "_name");
        all.push_back({"MainMenu",
                       {VM_TEXT_KEY(mm_welcomeMessage_0),
                        VM_TEXT_KEY(mm_welcomeMessage_1),
                        VM_TEXT_KEY(mm_buttonPlay),
                        VM_TEXT_KEY(mm_buttonAchievements),
                        VM_TEXT_KEY(mm_buttonOptions),
                        VM_TEXT_KEY(mm_buttonCredits),
                        VM_TEXT_KEY(mm_buttonExit),
                        VM_TEXT_KEY(choosePlayer_title),
                        VM_TEXT_KEY(choosePlayer_buttonChoose),
                        VM_TEXT_KEY(choosePlayer_buttonCreate),
                        VM_TEXT_KEY(choosePlayer_buttonDelete),
                        VM_TEXT_KEY(enterName_title),
                        VM_TEXT_KEY(enterName_buttonOk),
                        VM_TEXT_KEY(enterName_buttonCancel),
                        VM_TEXT_KEY(newGame_title),
                        VM_TEXT_KEY(newGame_hint),
                        VM_TEXT_KEY(newGame_tutorial),
                        VM_TEXT_KEY(newGame_buttonNormal),
                        VM_TEXT_KEY(newGame_buttonTimed),
                        VM_TEXT_KEY(newGame_buttonRelaxed),
                        VM_TEXT_KEY(newGame_normal),
                        VM_TEXT_KEY(newGame_timed),
                        VM_TEXT_KEY(newGame_relaxed),
                        VM_TEXT_KEY(mm_logo)}});
        all.push_back(
            {"Extras",
             {VM_TEXT_KEY(extras_panel_title), VM_TEXT_KEY(extras_buttonOST), VM_TEXT_KEY(extras_buttonWallpapers),
              VM_TEXT_KEY(extras_buttonCharacters), VM_TEXT_KEY(extras_button), VM_TEXT_KEY(extras_ost_title)}});
        {
            // This reference points into an element of all, and the next push_back on all may move
            // the elements; the block ends its life before that.
            auto& keys = all.back().keys;
            AddCollection(keys, TD::extras_ost_track, "extras_ost_track_");
            // The loop takes copies because the elements of a braced list are const and could not
            // be moved from; the copy can.
            for (Key key : {VM_TEXT_KEY(extras_ost_gotoFolder), VM_TEXT_KEY(extras_wp_title),
                            VM_TEXT_KEY(extras_wp_previous), VM_TEXT_KEY(extras_wp_next), VM_TEXT_KEY(extras_wp_set),
                            VM_TEXT_KEY(extras_wp_gotoFolder), VM_TEXT_KEY(extras_wp_stretch),
                            VM_TEXT_KEY(extras_ch_title), VM_TEXT_KEY(extras_ch_previous), VM_TEXT_KEY(extras_ch_next)})
                keys.push_back(std::move(key));
            // Names and texts share a prefix and differ only in the suffix, so "extras_ch_1_name"
            // and "extras_ch_1_text" belong to the same index.
            AddCollection(keys, TD::extras_ch_name, "extras_ch_", "_name");
            AddCollection(keys, TD::extras_ch_text, "extras_ch_", "_text");
        }
        all.push_back(
            {"Options",
             {VM_TEXT_KEY(options_title), VM_TEXT_KEY(options_music), VM_TEXT_KEY(options_sfx),
              VM_TEXT_KEY(options_ambience), VM_TEXT_KEY(options_tutorial), VM_TEXT_KEY(options_fullscreen),
              VM_TEXT_KEY(options_cursor), VM_TEXT_KEY(options_difficulty), VM_TEXT_KEY(options_normal),
              VM_TEXT_KEY(options_timed), VM_TEXT_KEY(options_relaxed), VM_TEXT_KEY(options_buttonApply),
              VM_TEXT_KEY(options_buttonBacksPanel), VM_TEXT_KEY(backsPanel_title), VM_TEXT_KEY(backsPanel_buttonApply),
              VM_TEXT_KEY(options_startAtMap), VM_TEXT_KEY(options_language), VM_TEXT_KEY(options_languageName)}});
        all.push_back({"Map",
                       {VM_TEXT_KEY(map_buttonOptions), VM_TEXT_KEY(map_buttonShop), VM_TEXT_KEY(map_buttonBacksPanel),
                        VM_TEXT_KEY(map_buttonPlay), VM_TEXT_KEY(map_buttonLocation), VM_TEXT_KEY(map_buttonMenu),
                        VM_TEXT_KEY(map_buttonAchievements), VM_TEXT_KEY(map_buttonPreExit_Continue),
                        VM_TEXT_KEY(map_buttonPreExit_MainMenu), VM_TEXT_KEY(map_buttonPreExit_ExitGame),
                        VM_TEXT_KEY(map_progress), VM_TEXT_KEY(map_level)}});
        all.push_back({"Shop", {VM_TEXT_KEY(shop_title), VM_TEXT_KEY(shop_buttonWildShop)}});
        {
            auto& keys = all.back().keys;
            // Twelve keys, from "shop_description_0" to "shop_description_11", without padding in
            // the numbers.
            AddCollection(keys, TD::shop_descriptions, "shop_description_");
            for (Key key : {VM_TEXT_KEY(wildShop_title), VM_TEXT_KEY(wildShop_buttonBuyWild),
                            VM_TEXT_KEY(wildShop_buttonBuyJoker), VM_TEXT_KEY(wildShop_buttonShop)})
                keys.push_back(std::move(key));
            keys.push_back(VM_TEXT_KEY(shop_buttonBuy));
        }
        all.push_back({"Results",
                       {VM_TEXT_KEY(results_level), VM_TEXT_KEY(results_medal_none), VM_TEXT_KEY(results_medal_bronze),
                        VM_TEXT_KEY(results_medal_silver), VM_TEXT_KEY(results_medal_gold), VM_TEXT_KEY(results_coins),
                        VM_TEXT_KEY(results_mana), VM_TEXT_KEY(results_cards), VM_TEXT_KEY(results_buttonReplay),
                        VM_TEXT_KEY(results_buttonContinue), VM_TEXT_KEY(results_buttonMap)}});
        all.back().keys.push_back(VM_TEXT_KEY(results_saveFailed));
        all.push_back({"IGM",
                       {VM_TEXT_KEY(igm_buttonContinue), VM_TEXT_KEY(igm_buttonReplay), VM_TEXT_KEY(igm_buttonOptions),
                        VM_TEXT_KEY(igm_buttonMap), VM_TEXT_KEY(igm_buttonExit)}});
        all.push_back(
            {"Messages",
             {VM_TEXT_KEY(msg_ays), VM_TEXT_KEY(msg_exit), VM_TEXT_KEY(msg_exittomap), VM_TEXT_KEY(msg_replay),
              VM_TEXT_KEY(msg_exittomenu), VM_TEXT_KEY(msg_profilescount), VM_TEXT_KEY(msg_profilename),
              VM_TEXT_KEY(msg_profileempty), VM_TEXT_KEY(msg_noprofiles), VM_TEXT_KEY(msg_badprofile),
              VM_TEXT_KEY(msg_profilenotfound), VM_TEXT_KEY(msg_speedBonusNa), VM_TEXT_KEY(msg_locationComplete),
              VM_TEXT_KEY(msg_buildAllBefore), VM_TEXT_KEY(msg_buttonContinue), VM_TEXT_KEY(msg_buttonYes),
              VM_TEXT_KEY(msg_buttonNo), VM_TEXT_KEY(msg_buttonOk), VM_TEXT_KEY(msg_buttonCancel)}});
        // The extras' copies out.
        for (Key key :
             {VM_TEXT_KEY(msg_extrasCopied), VM_TEXT_KEY(msg_extrasCopiedBeside), VM_TEXT_KEY(msg_extrasCopyFailed)})
            all.back().keys.push_back(std::move(key));
        all.push_back(
            {"Tutorial",
             {VM_TEXT_KEY(tut_map_0), VM_TEXT_KEY(tut_level_0), VM_TEXT_KEY(tut_building_0), VM_TEXT_KEY(tut_level_1),
              VM_TEXT_KEY(tut_level_2), VM_TEXT_KEY(tut_level_3), VM_TEXT_KEY(tut_level_5), VM_TEXT_KEY(tut_level_6),
              VM_TEXT_KEY(tut_level_8), VM_TEXT_KEY(tut_level_11), VM_TEXT_KEY(tut_level_14), VM_TEXT_KEY(tut_level_23),
              VM_TEXT_KEY(tut_level_40), VM_TEXT_KEY(tut_level_80), VM_TEXT_KEY(tut_level_81),
              VM_TEXT_KEY(tut_level_120), VM_TEXT_KEY(tut_level_122)}});
        // Empty, yet needed: LoadSection gives up on a section it does not find here, and would
        // then not get as far as LoadDialogs.
        all.push_back({"Dialogs", {}});
        // Only the close button is an ordinary key; the blocks of names are read by LoadCredits
        // after it.
        all.push_back({"Credits", {VM_TEXT_KEY(credits_buttonClose)}});
        all.push_back({"Awards", {VM_TEXT_KEY(awards_title)}});
        {
            auto& keys = all.back().keys;
            AddCollection(keys, TD::awardsNames, "award_", "_name");
            AddCollection(keys, TD::awardsDescriptions, "award_", "_description");
            keys.push_back(VM_TEXT_KEY(awards_buttonBack));
        }
        all.push_back({"Mobile",
                       {VM_TEXT_KEY(ratemyapp_title), VM_TEXT_KEY(ratemyapp_rate), VM_TEXT_KEY(ratemyapp_remindlater),
                        VM_TEXT_KEY(ratemyapp_no), VM_TEXT_KEY(ratemyapp_thanks)}});
        // Starts without keys because all of them are numbered; AddCollection supplies
        // "location_0_name" to "location_6_name".
        all.push_back({"Locations", {}});
        AddCollection(all.back().keys, TD::locationNames, "location_", "_name");
        all.push_back(
            {"Readability",
             {VM_TEXT_KEY(options_readability), VM_TEXT_KEY(options_largeMarks), VM_TEXT_KEY(options_fourColour),
              VM_TEXT_KEY(options_fastAnimations), VM_TEXT_KEY(options_capDrawing)}});
        all.push_back({"Statistics",
                       {VM_TEXT_KEY(awards_buttonStatistics), VM_TEXT_KEY(stats_title), VM_TEXT_KEY(stats_levelsPlayed),
                        VM_TEXT_KEY(stats_levelsCleared), VM_TEXT_KEY(stats_streak), VM_TEXT_KEY(stats_bestStreak),
                        VM_TEXT_KEY(stats_bestCombo), VM_TEXT_KEY(stats_cardsPlayed), VM_TEXT_KEY(stats_stars)}});
        // No suffix here, so the keys end in the number: "stats_buttonDifficulty_0" to
        // "stats_buttonDifficulty_2".
        AddCollection(all.back().keys, TD::stats_buttonDifficulty, "stats_buttonDifficulty_");
        all.back().keys.push_back(VM_TEXT_KEY(stats_buttonBack));
        return all;
    }();
    return sections;
}
#undef VM_TEXT_KEY

// Sections that need more than the table's keys. Words is not in the table at all, while the other
// two are listed there as well.
constexpr std::string_view kWords = "Words";
constexpr std::string_view kDialogs = "Dialogs";
constexpr std::string_view kCredits = "Credits";

// The keys of the latest load, in reading order. A fixed key is noted even when the documents lack
// it, a list entry only when it was found. Each LoadTextsFrom that parses starts it afresh, so
// after loose texts were laid over the packed ones it holds the keys of the loose ones alone.
std::vector<TD::TextKey> keysRead;

// One section being loaded: its text element and its parameter element (empty when absent).
struct SectionNodes {
    // A view of the element's name, good only while the document is being walked; Read therefore
    // stores copies.
    std::string_view name;
    XmlNode text;
    XmlNode params;

    // A missing section and a missing key both come back as an empty node, so the readers have a
    // single case to test.
    XmlNode Params(std::string_view key) const { return params ? params.Child(key) : XmlNode(); }
    void Read(std::string_view key) const { keysRead.push_back({std::string(name), std::string(key)}); }
};

// Assigns every layout field, so once a parameter element exists nothing of an earlier layout
// survives. The fallbacks equal the record's initial values except for textScale: 1 here against 0
// there, so an element that names no scale still makes its text visible.
void LoadLayout(txt_Text& record, const XmlNode& param)
{
    record.fontSize = F::TryParseFloat(param.Attribute("fontSize"), 12);
    record.spacing = F::TryParseFloat(param.Attribute("spacing"), 0);
    record.leading = F::TryParseFloat(param.Attribute("leading"), 0);
    record.alignmentX = F::TryParseInt(param.Attribute("alignmentX"), 1);
    record.alignmentY = F::TryParseInt(param.Attribute("alignmentY"), 1);
    record.wordWrap = F::TryParseBool(param.Attribute("wordWrap"), true);
    record.textOffSet = F::TryParseVector2(param.Child("textOffSet"), {0, 0});
    record.textScale = F::TryParseVector3(param.Child("textScale"), {1, 1, 1});
}

// The words are replaced in any case, the layout only when there is a parameter element. A record
// that has never had one keeps scale 0 and stays invisible even with words; one loaded earlier
// keeps its old layout under the new words.
void LoadText(txt_Text& record, const SectionNodes& section, std::string_view key)
{
    record.text = F::TryParseString(section.text.Attribute(key), {});
    if (const XmlNode param = section.Params(key)) LoadLayout(record, param);
}

// LoadText covers the words and the shared layout; the template and the button's scale are added
// under the same condition. Without parameters a button that was never loaded keeps kNoTemplate
// and scale 1.
void LoadButton(txt_Button& record, const SectionNodes& section, std::string_view key)
{
    LoadText(record, section, key);
    if (const XmlNode param = section.Params(key)) {
        record.templateNumber = F::TryParseInt(param.Attribute("template"), txt_Button::kNoTemplate);
        record.buttonScale = F::TryParseVector3(param.Child("buttonScale"), {1, 1, 1});
    }
}

// A text that counts only with its parameter element; false, changing nothing, without one.
bool LoadPlaced(txt_Text& record, const SectionNodes& section, std::string_view key, XmlNode& param)
{
    // Handed back to the caller, which reads its own extra attributes from the same element.
    param = section.Params(key);
    if (!param) return false;
    record.text = F::TryParseString(section.text.Attribute(key), {});
    LoadLayout(record, param);
    return true;
}

// Without a parameter element the message keeps its earlier words as well as its layout, unlike a
// plain text or a button, whose words are replaced regardless.
bool LoadMessage(txt_Message& record, const SectionNodes& section, std::string_view key)
{
    XmlNode param;
    if (!LoadPlaced(record, section, key, param)) return false;
    // A height of 0.1 becomes 0.17 and one of 1.4 becomes 1. With no height given it is 0.5, not
    // the 0.6 of a record that was never loaded.
    record.height = std::clamp(F::TryParseFloat(param.Attribute("height"), 0.5f), txt_Message::kMinHeight,
                               txt_Message::kMaxHeight);
    record.fadeinText = F::TryParseBool(param.Attribute("fadeinText"), false);
    // The fallback is no offset, although a record that was never loaded holds 1, 1; the same goes
    // for the bubbles below.
    record.offSet = F::TryParseVector2(param.Child("offSet"), {0, 0});
    record.scale = F::TryParseVector3(param.Child("scale"), {1, 1, 1});
    return true;
}

// A tutorial bubble or a dialogue line.
bool LoadBubble(txt_Tutorial& record, const SectionNodes& section, std::string_view key)
{
    XmlNode param;
    if (!LoadPlaced(record, section, key, param)) return false;
    record.templateNumber = F::TryParseInt(param.Attribute("template"), 2);
    record.offSet = F::TryParseVector2(param.Child("offSet"), {0, 0});
    record.scale = F::TryParseVector3(param.Child("scale"), {1, 1, 1});
    return true;
}

// Entries "<key>_0", "<key>_1", ... up to the first absent one.
template <class Record>
std::vector<Record> LoadList(const SectionNodes& section, const std::string& key)
{
    // The parameter element decides whether an entry exists, not the words. For "tut_map_0" the
    // loop asks for "tut_map_0_0", "tut_map_0_1" and so on; if "tut_map_0_2" has no parameters the
    // list has two entries, even if there is a "tut_map_0_3". Numbers must therefore run from 0
    // without gaps.
    std::vector<Record> list;
    for (std::size_t i = 0;; ++i) {
        // Made anew on each pass, so no entry inherits a value from the one before it.
        Record record;
        const std::string entry = key + "_" + std::to_string(i);
        if (!LoadBubble(record, section, entry)) return list;
        // Noted only after the entry has loaded, so the probe that ends the list leaves no key
        // behind.
        section.Read(entry);
        list.push_back(std::move(record));
    }
}

// Picks the reader from the static type behind the key's target. A list is replaced as a whole and
// may come out empty; a single record is updated in place, so its earlier values matter unless the
// key is fresh.
void LoadKey(const Key& key, const SectionNodes& section)
{
    std::visit(
        [&](auto* record) {
        using Record = std::remove_pointer_t<decltype(record)>;
        if constexpr (std::is_same_v<Record, TD::TutorialList>) {
            *record = LoadList<txt_Tutorial>(section, key.name);
        } else {
            // Noted before anything is read, so the key counts as asked for whether or not the
            // document has it.
            section.Read(key.name);
            // Elements of a fixed array drop the layout of an earlier load here. A field of its
            // own skips this and can keep that layout when the new parameters do not mention it.
            if (key.fresh) *record = Record{};
            // Buttons and messages are also txt_Text, so the exact type is compared; a new record
            // type without its own branch would be read by LoadText and lose its extra fields.
            if constexpr (std::is_same_v<Record, txt_Message>) LoadMessage(*record, section, key.name);
            else if constexpr (std::is_same_v<Record, txt_Button>)
                LoadButton(*record, section, key.name);
            else
                LoadText(*record, section, key.name);
        }
        },
        key.target);
}

// These words have no parameters and are not noted among the keys read.
void LoadWords(const XmlNode& text)
{
    TD::player = F::TryParseString(text.Attribute("player"), {});
    TD::loading = F::TryParseString(text.Attribute("loading"), {});
    TD::version = F::TryParseString(text.Attribute("version"), {});
}

// Dialogues are numbered from 0 and end at the first one without a line. The entries "dialog_0_0",
// "dialog_0_1" and "dialog_1_0" give two dialogues, of two lines and one. A missing "dialog_1_0"
// would hide every later dialogue too.
void LoadDialogs(const SectionNodes& section)
{
    TD::dialogs.clear();
    for (std::size_t n = 0;; ++n) {
        auto dialog = LoadList<txt_Dialog>(section, "dialog_" + std::to_string(n));
        if (dialog.empty()) return;
        TD::dialogs.push_back(std::move(dialog));
    }
}

// Each credit element becomes one block. Names are stored as attributes: the one called "title" is
// the heading, and the value of each other attribute is a name, whatever the attribute is called.
// XML allows an attribute name once per element, so the names need distinct attribute names.
// Earlier credits are dropped first, so a second load does not add to them.
void LoadCredits(const XmlNode& text)
{
    TD::credits.clear();
    for (XmlNode block = text.Child("credit"); block; block = block.NextSibling("credit")) {
        txt_Credit credit;
        for (std::size_t i = 0; i < block.AttributeCount(); ++i) {
            const platform::XmlAttribute attribute = block.AttributeAt(i);
            if (attribute.Name() == "title") credit.title = attribute.Value();
            else
                credit.names.emplace_back(attribute.Value());
        }
        TD::credits.push_back(std::move(credit));
    }
}

// Words goes first because the table does not list it and the lookup would turn it away. A section
// the table does not know is passed over without a message. Ordinary keys come next, then the
// special parts of Dialogs and Credits.
void LoadSection(const SectionNodes& section)
{
    if (section.name == kWords) return LoadWords(section.text);
    const auto& sections = Sections();
    const auto known = std::find_if(sections.begin(), sections.end(),
                                    [&](const Section& s) { return s.name == section.name; });
    if (known == sections.end()) return;
    // Its keys then read as having no parameters; the other sections still load.
    if (!section.params) platform::Log::Warning("texts: the parameters have no section " + std::string(section.name));
    // Runs over the table's keys and not the document's attributes, so an attribute without a key
    // is ignored.
    for (const Key& key : known->keys) LoadKey(key, section);
    if (section.name == kDialogs) LoadDialogs(section);
    if (section.name == kCredits) LoadCredits(section.text);
}

// Returns the catalogue to its state before any load, the language override and the loose text
// switch included. The words, the dialogues and the credit blocks are cleared by name because no
// key points at them; any further static outside the table needs its own line here.
void ResetRecords()
{
    TD::textWereLoaded = false;
    TD::debugLanguage.clear();
    TD::loadLocalizationFromExternalFile = false;
    TD::player.clear();
    TD::loading.clear();
    TD::version.clear();
    // Assigning a value-initialised object suits each target type alike: a record gets its initial
    // values back and a tutorial list becomes empty.
    for (const Section& section : Sections())
        for (const Key& key : section.keys)
            std::visit([](auto* record) { *record = std::remove_pointer_t<decltype(record)>{}; }, key.target);
    TD::dialogs.clear();
    TD::credits.clear();
    keysRead.clear();
}

// Lives in this file so that any use of the catalogue links the reset in.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register(ResetRecords);
    return true;
}();
} // namespace

// Reads both documents of the chosen language before it touches a record. A failed read or parse
// is logged and leaves the flag unset, so screens go on with the values the records already have.
void s_TextData::LoadTexts()
{
    if (textWereLoaded) return;
    const std::string code = GetLocalizationFileName();
    auto text = platform::Resources::ReadText(TextResource(code));
    auto params = platform::Resources::ReadText(ParamsResource(code));
    if (!text || !params) {
        // Names the first document that failed: if the text was read, the parameters must be at
        // fault.
        platform::Log::Error("texts \"" + code + "\": " + (text ? params.ErrorMessage() : text.ErrorMessage()));
        return;
    }
    if (auto loaded = LoadTextsFrom(*text, *params); !loaded) {
        platform::Log::Error("texts \"" + code + "\": " + loaded.ErrorMessage());
        return;
    }
    // Comes second so that the loose values win over the packed ones. Its failures are logged
    // inside and do not undo the packed load, so the flag is set either way.
    if (loadLocalizationFromExternalFile) LoadFromExternalFile();
    textWereLoaded = true;
}

// Both documents are parsed before any record or the list of keys changes, so an error leaves the
// catalogue as it was. Sections load in the order of the text document; one that exists only among
// the parameters is not loaded. Calling this again lays the new texts over the old, and sections
// missing from the new text document keep their records.
platform::Result<void> s_TextData::LoadTextsFrom(std::string_view iText, std::string_view iParams)
{
    auto text = platform::XmlDocument::Parse(iText);
    if (!text) return platform::Error{"the text document: " + text.ErrorMessage()};
    auto params = platform::XmlDocument::Parse(iParams);
    if (!params) return platform::Error{"the parameter document: " + params.ErrorMessage()};
    keysRead.clear();
    // The first element whether or not a declaration comes before it.
    const XmlNode paramsRoot = params->Root();
    for (XmlNode child : text->Root().Children()) {
        // Children can also be comments or stray text, which have no keys.
        if (!child.IsElement()) continue;
        LoadSection({child.Name(), child, paramsRoot.Child(child.Name())});
    }
    return {};
}

// Lays a player's loose text.xml over the packed texts, section by section. Without that file
// nothing happens and nothing is logged; a loose parameter file on its own has no effect.
void s_TextData::LoadFromExternalFile()
{
    const std::string folder = (platform::Paths::GameDataFolder() / "Resources/tData/Common/").string();
    const std::filesystem::path textPath = folder + "/text.xml";
    const std::filesystem::path paramsPath = folder + "/text_prms.xml";
    if (!platform::Files::FileExists(textPath)) return;
    auto text = platform::Files::ReadText(textPath);
    // Loose texts may come without loose parameters and then use the packed layout of the current
    // language. Without this fallback, messages, bubbles and dialogue lines would find no
    // parameter element and would not load.
    auto params = platform::Files::FileExists(paramsPath)
                      ? platform::Files::ReadText(paramsPath)
                      : platform::Resources::ReadText(ParamsResource(GetLocalizationFileName()));
    if (!text || !params) {
        platform::Log::Error("loose texts: " + (text ? params.ErrorMessage() : text.ErrorMessage()));
        return;
    }
    if (auto loaded = LoadTextsFrom(*text, *params); !loaded)
        platform::Log::Error("loose texts: " + loaded.ErrorMessage());
}

// For "de" the result is "tData/Common/de", and ParamsResource makes it "tData/Common/de_prms".
std::string s_TextData::TextResource(std::string_view iLanguage)
{
    return "tData/Common/" + std::string(iLanguage);
}

std::string s_TextData::ParamsResource(std::string_view iLanguage)
{
    return TextResource(iLanguage) + "_prms";
}

// The override is returned as it stands, so a code without documents shows up as a logged error in
// LoadTexts. System languages other than Russian and German get English.
std::string s_TextData::GetLocalizationFileName()
{
    if (!debugLanguage.empty()) return debugLanguage;
    switch (platform::Screen::Language()) {
    case platform::SystemLanguage::Russian: return "ru";
    case platform::SystemLanguage::German: return "de";
    default: return "en";
    }
}

// Numbers the nine positions row by row: top left 0, middle centre 1 * 3 + 1 = 4, bottom right 2 *
// 3 + 2 = 8. The cast relies on the enum keeping that order from 0. The range check has to cover
// each axis, since 3 across and 0 down would otherwise pass as 3, middle left.
platform::TextAlignment s_TextData::Aligment(int iX, int iY)
{
    if (iX < 0 || iX > 2 || iY < 0 || iY > 2) return platform::TextAlignment::None;
    return static_cast<platform::TextAlignment>(iY * 3 + iX);
}

// For labels whose box and alignment the screen has laid out itself. Both are read before
// AssignText, which sets the record's alignment, and put back after it; the font, spacing, word
// wrap, offset and scale still come from the record. A null label is allowed and does nothing.
void s_TextData::AssignTextKeepingBox(platform::TextLabel* iLabel, const txt_Text& iText)
{
    if (!iLabel) return;
    const platform::Vector2 box = iLabel->rectSize();
    const platform::TextAlignment alignment = iLabel->alignment();
    AssignText(iLabel->gameObject(), iText);
    iLabel->SetRectSize(box);
    iLabel->SetAlignment(alignment);
}

// Copies the record onto the label once; a later change to the record reaches the label only
// through another call.
void s_TextData::AssignText(platform::GameObject& iObject, const txt_Text& iText)
{
    auto* label = iObject.GetComponent<platform::TextLabel>();
    VM_ASSERT(label, "AssignText: " + iObject.name() + " has no text label");
    // Covers a run that continues past the assertion: an object without a label is then left
    // untouched.
    if (!label) return;
    label->SetText(iText.text);
    label->SetFontSize(iText.fontSize);
    label->SetCharacterSpacing(iText.spacing);
    label->SetLineSpacing(iText.leading);
    label->SetAlignment(Aligment(iText.alignmentX, iText.alignmentY));
    label->SetWordWrap(iText.wordWrap);
    // The offset counts from the label's original position, so applying texts repeatedly does not
    // add up. With an original x of 3 and an offset of 0.5 the label stands at 3.5 after the first
    // call and after the second.
    s_TextOrigin::Of(iObject).Place(iText.textOffSet);
    // Replaces the object's scale outright, so a scale given to the object beforehand is lost, and
    // a record without loaded parameters shrinks it to 0.
    iObject.transform().SetLocalScale(iText.textScale);
}

// Takes the layout from the record and the words from the caller, for texts completed at run time
// such as the results of Format. The record itself is unchanged. The words are set last because
// the first call puts the record's own there.
void s_TextData::AssignText(platform::GameObject& iObject, const txt_Text& iText, std::string iUpdatedText)
{
    AssignText(iObject, iText);
    if (auto* label = iObject.GetComponent<platform::TextLabel>()) label->SetText(std::move(iUpdatedText));
}

// Copies only the txt_Text part. When a button or a message is passed, its template, panel size
// and other extra fields stay as they are.
void s_TextData::AssignText(txt_Text& textA, const txt_Text& textB)
{
    textA = textB;
}

// Puts the argument in place of every "{0}"; other placeholders such as "{1}" stay in the text.
std::string s_TextData::Format(std::string_view iText, std::string_view iArgument)
{
    std::string result(iText);
    constexpr std::string_view kPlaceholder = "{0}";
    // The search goes on behind the inserted argument. In "{0} of {0}" with "12" the first hit is
    // at 0, the next search starts at 2, and the result is "12 of 12". An argument that itself
    // contains "{0}" is thus not expanded again, which would otherwise never end.
    for (std::size_t at = result.find(kPlaceholder); at != std::string::npos;
         at = result.find(kPlaceholder, at + iArgument.size()))
        result.replace(at, kPlaceholder.size(), iArgument);
    return result;
}

// Returns a copy, so a later load does not change a list the caller holds.
std::vector<s_TextData::TextKey> s_TextData::KeysRead()
{
    return keysRead;
}

// Visits the records under the names the documents use: first the table in its order, then the
// dialogues. The three words and the credits are left out because they are not txt_Text. The
// visitor gets references to the live records, so it must not load or reset texts during the walk,
// which would replace the lists under it.
void s_TextData::ForEachText(const std::function<void(std::string_view iKey, const txt_Text&)>& iVisit)
{
    for (const Section& section : Sections())
        for (const Key& key : section.keys)
            std::visit(
                [&](auto* record) {
                // A list has no text of its own, so each entry is visited under its numbered name,
                // such as "tut_map_0_0"; an empty list gives no visit.
                if constexpr (std::is_same_v<std::remove_pointer_t<decltype(record)>, TutorialList>) {
                    for (std::size_t i = 0; i < record->size(); ++i)
                        iVisit(key.name + "_" + std::to_string(i), (*record)[i]);
                } else {
                    iVisit(key.name, *record);
                }
                },
                key.target);
    // Rebuilds the names LoadDialogs asked for, so the second line of the first dialogue is
    // "dialog_0_1" again.
    for (std::size_t n = 0; n < dialogs.size(); ++n)
        for (std::size_t k = 0; k < dialogs[n].size(); ++k)
            iVisit("dialog_" + std::to_string(n) + "_" + std::to_string(k), dialogs[n][k]);
}
