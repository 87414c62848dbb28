#pragma once

#include "platform/io/Result.h"
#include "platform/render/TextLayout.h"
#include "ui/text/TextRecords.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
class TextLabel;
} // namespace platform

// The game's texts in the chosen language: one record per text key, in a static field named
// like the key, filled once at start from the text document (the words) and the parameter
// document (their layout) of that language. Screens apply the records to their labels.
class s_TextData {
public:
    static constexpr std::array<std::string_view, 3> kLanguages{"en", "ru", "de"};

    static bool textWereLoaded;
    // When not empty, the language code used instead of the system's (velmoria --language).
    static std::string debugLanguage;
    // Loose files in the data folder may override the built-in texts.
    static bool loadLocalizationFromExternalFile;

    // Words: the word of default profile names, the loading screen's caption and the word
    // before the version number.
    static std::string player;
    static std::string loading;
    static std::string version;

    // Game
    static txt_Button game_buttonMenu, game_buttonShop, game_buttonWildShop, game_buttonFinish, game_buttonCombo;
    static txt_Text game_comboText;
    static txt_Button bs_buttonMap, bs_buttonContinue;
    static txt_Text bs_nextLocation;
    static txt_Button tut_skipTutorial, bs_buttonBuy;
    // The game panel's own captions: "{0}" is the level number, the undos left.
    static txt_Text game_level;
    static txt_Button game_buttonUndo;
    static txt_Text game_coins, game_mana, game_multiplier, game_time;
    static std::array<txt_Button, 4> game_bonusNames;

    // MainMenu
    static txt_Text mm_welcomeMessage_0, mm_welcomeMessage_1;
    static txt_Button mm_buttonPlay, mm_buttonAchievements, mm_buttonOptions, mm_buttonCredits, mm_buttonExit;
    static txt_Text choosePlayer_title;
    static txt_Button choosePlayer_buttonChoose, choosePlayer_buttonCreate, choosePlayer_buttonDelete;
    static txt_Text enterName_title;
    static txt_Button enterName_buttonOk, enterName_buttonCancel;
    static txt_Text newGame_title, newGame_hint, newGame_tutorial;
    static txt_Button newGame_buttonNormal, newGame_buttonTimed, newGame_buttonRelaxed;
    static txt_Text newGame_normal, newGame_timed, newGame_relaxed;
    // The game's name as the main menu's logo shows it in this language.
    static txt_Text mm_logo;

    // Extras
    static txt_Text extras_panel_title;
    static txt_Button extras_buttonOST, extras_buttonWallpapers, extras_buttonCharacters, extras_button;
    static txt_Text extras_ost_title;
    static std::array<txt_Text, 7> extras_ost_track;
    static txt_Button extras_ost_gotoFolder;
    static txt_Text extras_wp_title;
    static txt_Button extras_wp_previous, extras_wp_next, extras_wp_set, extras_wp_gotoFolder;
    static txt_Text extras_wp_stretch, extras_ch_title;
    static txt_Button extras_ch_previous, extras_ch_next;
    static std::array<txt_Text, 4> extras_ch_name;
    static std::array<txt_Text, 4> extras_ch_text;

    // Options
    static txt_Text options_title, options_music, options_sfx, options_ambience, options_tutorial, options_fullscreen,
        options_cursor, options_difficulty, options_normal, options_timed, options_relaxed;
    static txt_Button options_buttonApply, options_buttonBacksPanel;
    static txt_Text options_startAtMap, options_language;
    // The name of the language of the loaded table, in that language.
    static txt_Button options_languageName;
    static txt_Text backsPanel_title;
    static txt_Button backsPanel_buttonApply;

    // Map
    static txt_Button map_buttonOptions, map_buttonShop, map_buttonBacksPanel, map_buttonPlay, map_buttonLocation,
        map_buttonMenu, map_buttonAchievements, map_buttonPreExit_Continue, map_buttonPreExit_MainMenu,
        map_buttonPreExit_ExitGame;
    // The campaign's progress ("{0}" the percentage) and the pre-start panel's level ("{0}" its number).
    static txt_Text map_progress, map_level;

    // Shop
    static txt_Text shop_title;
    static txt_Button shop_buttonWildShop;
    static std::array<txt_Text, 12> shop_descriptions;
    static txt_Text wildShop_title;
    static txt_Button wildShop_buttonBuyWild, wildShop_buttonBuyJoker, wildShop_buttonShop;
    // The buy button of every upgrade slot.
    static txt_Button shop_buttonBuy;

    // Results
    static txt_Text results_level, results_medal_none, results_medal_bronze, results_medal_silver, results_medal_gold,
        results_coins, results_mana, results_cards;
    static txt_Button results_buttonReplay, results_buttonContinue, results_buttonMap;
    // The results could not write the profile: this level's progress is not kept.
    static txt_Text results_saveFailed;

    // IGM
    static txt_Button igm_buttonContinue, igm_buttonReplay, igm_buttonOptions, igm_buttonMap, igm_buttonExit;

    // Messages
    static txt_Message msg_ays, msg_exit, msg_exittomap, msg_replay, msg_exittomenu, msg_profilescount, msg_profilename,
        msg_profileempty, msg_noprofiles, msg_badprofile, msg_profilenotfound, msg_speedBonusNa, msg_locationComplete,
        msg_buildAllBefore;
    // The extras' copies out.
    static txt_Message msg_extrasCopied, msg_extrasCopiedBeside, msg_extrasCopyFailed;
    static txt_Button msg_buttonContinue, msg_buttonYes, msg_buttonNo, msg_buttonOk, msg_buttonCancel;

    // Tutorial: each list holds the bubbles of one tutorial, "<key>_0", "<key>_1", ...
    using TutorialList = std::vector<txt_Tutorial>;
    static TutorialList tut_map_0, tut_level_0, tut_building_0, tut_level_1, tut_level_2, tut_level_3, tut_level_5,
        tut_level_6, tut_level_8, tut_level_11, tut_level_14, tut_level_23, tut_level_40, tut_level_80, tut_level_81,
        tut_level_120, tut_level_122;

    // Dialogs: dialogue n, line k is "dialog_<n>_<k>".
    static std::vector<std::vector<txt_Dialog>> dialogs;

    // Credits
    static txt_Button credits_buttonClose;
    static std::vector<txt_Credit> credits;

    // Awards
    static txt_Text awards_title;
    static std::array<txt_Text, 10> awardsNames;
    static std::array<txt_Text, 10> awardsDescriptions;
    static txt_Button awards_buttonBack;

    // Locations: the name of each, over its building screen
    static std::array<txt_Text, 7> locationNames;

    // Readability and pace, on the options
    static txt_Text options_readability, options_largeMarks, options_fourColour, options_fastAnimations,
        options_capDrawing;

    // Statistics: the awards' button to them, the page's figures and its difficulty tabs
    static txt_Button awards_buttonStatistics;
    static txt_Text stats_title, stats_levelsPlayed, stats_levelsCleared, stats_streak, stats_bestStreak,
        stats_bestCombo, stats_cardsPlayed, stats_stars;
    static std::array<txt_Button, 3> stats_buttonDifficulty;
    static txt_Button stats_buttonBack;

    // Mobile
    static txt_Text ratemyapp_title, ratemyapp_thanks;
    static txt_Button ratemyapp_rate, ratemyapp_remindlater, ratemyapp_no;

    // Loads the chosen language's texts once; later calls do nothing. A missing or damaged
    // built-in pair is logged and leaves the records as they were, to be tried again.
    static void LoadTexts();
    // Loads every section of a text document and its parameter document, overwriting what the
    // records hold. Fails, changing nothing, when either is not well-formed XML.
    static platform::Result<void> LoadTextsFrom(std::string_view iText, std::string_view iParams);
    // The loose text.xml (and text_prms.xml, else the built-in parameters) of the data folder.
    static void LoadFromExternalFile();
    // The resource names of a language's two documents.
    static std::string TextResource(std::string_view iLanguage);
    static std::string ParamsResource(std::string_view iLanguage);
    // --language, else the system's language when it is Russian or German, else English.
    static std::string GetLocalizationFileName();

    // None when either number is outside 0..2.
    static platform::TextAlignment Aligment(int iX, int iY);
    // Applies a text to the label on iObject: words, size, spacing, alignment and wrapping, the
    // offset from the label's original place (so applying again does not move it further) and
    // the scale.
    static void AssignText(platform::GameObject& iObject, const txt_Text& iText);
    static void AssignText(platform::GameObject& iObject, const txt_Text& iText, std::string iUpdatedText);
    // The same on a label whose box and alignment its panel lays out: they stay as they were.
    static void AssignTextKeepingBox(platform::TextLabel* iLabel, const txt_Text& iText);
    // Copies the txt_Text part of textB into textA.
    static void AssignText(txt_Text& textA, const txt_Text& textB);
    // The text with "{0}" replaced by the argument.
    static std::string Format(std::string_view iText, std::string_view iArgument);

    // Every key the loader reads with its section, in the order it does: each fixed key, and
    // each growing list's entries as the last load found them (the absent key that ended a
    // list is not one). The tests compare it with the documents.
    struct TextKey {
        std::string section;
        std::string key;
        bool operator==(const TextKey&) const = default;
        auto operator<=>(const TextKey&) const = default;
    };
    static std::vector<TextKey> KeysRead();
    // Each record of the catalogue (lists and collections by element), for tests that walk
    // every text of a language.
    static void ForEachText(const std::function<void(std::string_view iKey, const txt_Text&)>& iVisit);
};
