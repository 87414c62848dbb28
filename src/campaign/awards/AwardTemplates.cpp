/*
 * Builds the award screens as object trees in code: the notice of a new award, the panel with a
 * row for each award, and the statistics page opened from it. Picture, Sparks and MakeSlot make
 * the repeated pieces; each builder then stores references to what it made in the fields of the
 * screen's component. MakeAwardsPanel makes the statistics page as well, so one call yields both,
 * hidden. Draw orders lie in separate bands, 5000 for the panel, 5100 for statistics and 9000 for
 * the notice, so that each covers the one before.
 */
#include "campaign/awards/AwardTemplates.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/awards/s_StatisticsPanel.h"
#include "campaign/awards/s_awardNew.h"
#include "campaign/awards/s_awardSlot.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace AwardTemplates {

namespace {
using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Base draw orders; the pieces of a screen add or subtract a few to stack within it.
constexpr int kPanelOrder = 5000;
constexpr int kNoticeOrder = 9000;

// By medals earned: none, bronze, silver, gold.
constexpr std::array<Color, 4> kTitleColors = {
    {{0.78f, 0.74f, 0.66f, 1}, {0.93f, 0.68f, 0.45f, 1}, {0.86f, 0.9f, 0.96f, 1}, {1.0f, 0.86f, 0.42f, 1}}};
// Same index as the title colours. The statistics page also borrows the gold entry, index 3, for
// its captions.
constexpr std::array<Color, 4> kTextColors = {
    {{0.62f, 0.58f, 0.52f, 1}, {0.9f, 0.8f, 0.7f, 1}, {0.88f, 0.9f, 0.93f, 1}, {1.0f, 0.95f, 0.8f, 1}}};

// Gives the library name of a picture: "icon_3" becomes "awards/icon_3".
std::string Art(const std::string& iName)
{
    return "awards/" + iName;
}

// The position is relative to the parent, so a picture moves and scales with the row, bar or
// content that holds it.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const std::string& art, Vector3 at, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* picture = object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(art));
    picture->SetSortingOrder(order);
    return picture;
}

// Made idle: no play on waking, no looping and a rate of 0, so nothing is emitted until something
// else sets the system off.
platform::ParticleSystem* Sparks(GameObject& parent, const char* name, Color color, float speed, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* fx = object->AddComponent<platform::ParticleSystem>();
    auto& s = fx->settings();
    s.playOnAwake = false;
    s.looping = false;
    s.rate = 0;
    s.radius = 1.2f;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.4f;
    // The slowest sparks get 40 percent of the given speed: 3.5 spreads them from 1.4 to 3.5.
    s.speedMin = speed * 0.4f;
    s.speedMax = speed;
    s.sizeMin = 0.05f;
    s.sizeMax = 0.14f;
    s.endSize = 0.2f;
    s.gravity = 1.5f;
    s.startColor = color;
    // Same colour with alpha 0, so a spark fades out without changing hue.
    s.endColor = {color.r, color.g, color.b, 0};
    s.sprite = platform::SpriteLibrary::Get("fx/spark");
    fx->SetSortingOrder(order);
    return fx;
}

// Fills the template's root object; the notice starts out dressed for bronze, medal 1, in both
// plate and colours.
void BuildNotice(GameObject& root)
{
    auto* notice = root.AddComponent<s_awardNew>();
    auto* panel = Picture(root, "panelRend", Art("notice_1"), {}, kNoticeOrder);
    notice->panelRend = panel;
    // Starts at 1 because there is no notice without a medal; entry 0 of pPanelSprites is left as
    // it was.
    for (int medal = 1; medal <= s_Awards::kMedals; ++medal)
        notice->pPanelSprites[static_cast<std::size_t>(medal)] = platform::SpriteLibrary::Get(
            Art("notice_" + std::to_string(medal)));
    GameObject* icons = GameObject::Create("icons", &root.transform());
    icons->transform().SetLocalPosition({-2.75f, 0, 0});
    // All the icons lie on the same spot, and an icon's place in iconsObjs is its award number, so
    // the order of this loop matters.
    for (int award = 0; award < s_Awards::kCount; ++award) {
        auto* icon = Picture(*icons, "icon", Art("icon_" + std::to_string(award)), {}, kNoticeOrder + 2);
        icon->gameObject().transform().SetLocalScale({0.9f, 0.9f, 1});
        notice->iconsObjs.emplace_back(&icon->gameObject());
    }
    // The texts of award 0 give the labels something to start with.
    notice->nameText = WidgetTemplates::MakeLabel(root, "nameText", {0.55f, 0.5f, 0}, kTitleColors[1], kNoticeOrder + 3,
                                                  s_TextData::awardsNames[0]);
    notice->descriptionText = WidgetTemplates::MakeLabel(root, "descriptionText", {0.55f, 0.08f, 0}, kTextColors[1],
                                                         kNoticeOrder + 3, s_TextData::awardsDescriptions[0]);
    notice->valueText = WidgetTemplates::MakeLabel(root, "valueText", {0.55f, -0.52f, 0}, 34, kTextColors[1],
                                                   kNoticeOrder + 3);
    notice->titleColors = kTitleColors;
    notice->textColors = kTextColors;
    notice->fxs.emplace_back(Sparks(root, "fx_0", {1, 0.85f, 0.4f, 1}, 3.5f, kNoticeOrder + 4));
    notice->fxs.emplace_back(Sparks(root, "fx_1", {1, 1, 0.9f, 1}, 2.5f, kNoticeOrder + 4));
    notice->fxs.emplace_back(Sparks(root, "fx_2", {0.6f, 0.85f, 1, 1}, 1.8f, kNoticeOrder + 4));
}

// One row: the icon on its underlay at the left, name and description beside it, the bar
// with its medal marks and the value below them.
s_awardSlot* MakeSlot(GameObject& parent, int iAward, Vector3 at)
{
    GameObject* row = GameObject::Create("awardSlot_" + std::to_string(iAward), &parent.transform());
    row->transform().SetLocalPosition(at);
    auto* slot = row->AddComponent<s_awardSlot>();
    // The same number selects the row's art, name and description, so it must lie in 0 to kCount -
    // 1.
    slot->awardIndex = iAward;
    Picture(*row, "rowBack", Art("row"), {0, 0, 0}, kPanelOrder + 1);
    // A new row looks like an award with no medal: plain underlay, "_gs" icon and the colours of
    // index 0.
    slot->iconUnderlaySprRend = Picture(*row, "iconUnderlay", Art("underlay_0"), {-3.2f, 0, 0}, kPanelOrder + 2);
    slot->iconSprRend = Picture(*row, "icon", Art("icon_" + std::to_string(iAward) + "_gs"), {-3.2f, 0, 0},
                                kPanelOrder + 3);
    // Both forms of the icon are fetched now, so the slot can change the picture without knowing
    // any art names.
    slot->pIconGrayscale = platform::SpriteLibrary::Get(Art("icon_" + std::to_string(iAward) + "_gs"));
    slot->pIconOpened = platform::SpriteLibrary::Get(Art("icon_" + std::to_string(iAward)));
    // Runs from 0 through kMedals, one more than the number of medals, since having none has an
    // underlay too.
    for (int medals = 0; medals <= s_Awards::kMedals; ++medals)
        slot->pIconsUnderlays[static_cast<std::size_t>(medals)] = platform::SpriteLibrary::Get(
            Art("underlay_" + std::to_string(medals)));
    slot->nameText = WidgetTemplates::MakeLabel(*row, "nameText", {0.2f, 0.42f, 0}, kTitleColors[0], kPanelOrder + 3,
                                                s_TextData::awardsNames[static_cast<std::size_t>(iAward)]);
    slot->descriptionText = WidgetTemplates::MakeLabel(
        *row, "descriptionText", {0.2f, 0.02f, 0}, kTextColors[0], kPanelOrder + 3,
        s_TextData::awardsDescriptions[static_cast<std::size_t>(iAward)]);

    // The bar is kBarLength long in its own units, drawn twice as long.
    GameObject* bar = GameObject::Create("bar", &row->transform());
    bar->transform().SetLocalPosition({0.2f, -0.42f, 0});
    // The scale reaches everything under the bar, so fill and marks are placed in the bar's own
    // units.
    bar->transform().SetLocalScale({1.7f, 1.7f, 1});
    Picture(*bar, "barBack", Art("bar_back"), {}, kPanelOrder + 2);
    // An empty pivot at the bar's left end, with the fill hung half a bar length to its right.
    // Scaling the pivot along x therefore stretches the fill from the left end instead of from its
    // middle.
    GameObject* progress = GameObject::Create("progressTr", &bar->transform());
    // A hair inside the bar's rim, so a short fill stays within it.
    progress->transform().SetLocalPosition({-s_awardSlot::kBarLength / 2 + 0.03f, 0, 0});
    Picture(*progress, "barFill", Art("bar_fill"), {s_awardSlot::kBarLength / 2, 0, 0}, kPanelOrder + 3);
    slot->progressTr = &progress->transform();
    // The marks all start at the right end of the bar; the slot receives their transforms in medal
    // order, bronze first.
    for (int k = 0; k < s_Awards::kMedals; ++k) {
        auto* mark = Picture(*bar, "medal", Art("medal_mark_" + std::to_string(k + 1)),
                             {s_awardSlot::kBarLength / 2, 0, 0}, kPanelOrder + 4);
        // Together with the bar's 1.7 this draws a mark at 0.85 of its art's size.
        mark->gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});
        slot->medalsTr[static_cast<std::size_t>(k)] = &mark->gameObject().transform();
    }
    slot->valueText = WidgetTemplates::MakeLabel(*row, "valueText", {3.2f, -0.42f, 0}, 24,
                                                 WidgetTemplates::kCaptionColor, kPanelOrder + 5);
    slot->titleColors = kTitleColors;
    slot->textColors = kTextColors;
    return slot;
}
} // namespace

// Wraps the builder without running it here: the template carries the name and the function that
// fills its root.
platform::Template Notice()
{
    return platform::Template("NewAward", BuildNotice);
}

// Returns the panel inactive, with its buttons already connected and its statistics page built
// beside it.
s_Awards* MakeAwardsPanel(platform::Transform& iScreenRoot)
{
    GameObject* panelObj = GameObject::Create("Awards", &iScreenRoot);
    auto* panel = panelObj->AddComponent<s_Panel>();
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    // Lowest of the panel's pieces: the shade is at 4998, the plate at 4999 and the rows start at
    // 5001.
    shadeSprite->SetSortingOrder(kPanelOrder - 2);
    panel->shadow = shadeSprite;
    // Holds all that belongs to the panel proper. The shade is its sibling, so moving or scaling
    // the content leaves the shade as it is.
    GameObject* content = GameObject::Create("objTr", &panelObj->transform());
    panel->content = content;
    auto* plate = Picture(*content, "bgRend", Art("panel"), {}, kPanelOrder - 1);
    // A click on the plate between the rows keeps the panel open.
    plate->gameObject().AddComponent<platform::BoxCollider2D>()->size = plate->size();

    auto* awards = panelObj->AddComponent<s_Awards>();
    // A screen's builder hides the panel before its components wake, so the screen's buttons
    // find it here rather than from its Awake.
    s_Awards::instance = awards;
    awards->panel = panel;
    awards->titleCaption = WidgetTemplates::MakeLabel(*content, "titleCaption", {0, 4.25f, 0},
                                                      WidgetTemplates::kCaptionColor, kPanelOrder + 1,
                                                      s_TextData::awards_title);
    for (int award = 0; award < s_Awards::kCount; ++award) {
        // Two columns of five. Award 7 goes to the right one, in row 7 % 5 = 2, at y = 2.95 - 3.04
        // = -0.09; the lowest row is at -3.13, above the buttons at -4.45.
        const float x = award < 5 ? -4.35f : 4.35f;
        const float y = 2.95f - 1.52f * static_cast<float>(award % 5);
        awards->slots[static_cast<std::size_t>(award)] = MakeSlot(*content, award, {x, y, 0});
    }
    s_Button* back = WidgetTemplates::MakeButton(*panelObj, *content, "backButton", {-1.7f, -4.45f, 0}, {2.6f, 0.75f},
                                                 s_TextData::awards_buttonBack, kPanelOrder + 2);
    // The handler keeps a reference it can test rather than a bare pointer, and a click does
    // nothing if that is empty.
    platform::Ref<s_Awards> self(awards);
    back->onClick.push_back([self] {
        if (self) self->Close();
    });
    awards->backButton = back;

    // Made under the screen root, not under this panel, so hiding the awards does not hide the
    // statistics with them.
    platform::Ref<s_StatisticsPanel> statistics(MakeStatisticsPanel(iScreenRoot));
    s_Button* toStatistics = WidgetTemplates::MakeButton(*panelObj, *content, "statisticsButton", {1.7f, -4.45f, 0},
                                                         {2.6f, 0.75f}, s_TextData::awards_buttonStatistics,
                                                         kPanelOrder + 2);
    // Captured by value, since the local variable is gone long before the first click.
    toStatistics->onClick.push_back([statistics] {
        if (auto* page = statistics.get()) page->Open();
    });
    awards->statistics = statistics;
    awards->statisticsButton = toStatistics;
    // Comes last, once everything is built and connected.
    panelObj->SetActive(false);
    return awards;
}

// Follows the same pattern as the awards panel: shade, plate and content, then the component and
// its controls, and hidden at the end.
s_StatisticsPanel* MakeStatisticsPanel(platform::Transform& iScreenRoot)
{
    // Far enough up that even the shade, at 5098, covers the highest piece of an award row, at
    // 5005.
    constexpr int kOrder = kPanelOrder + 100;
    GameObject* panelObj = GameObject::Create("Statistics", &iScreenRoot);
    auto* panel = panelObj->AddComponent<s_Panel>();
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadeSprite->SetSortingOrder(kOrder - 2);
    panel->shadow = shadeSprite;
    GameObject* content = GameObject::Create("objTr", &panelObj->transform());
    panel->content = content;
    auto* plate = Picture(*content, "bgRend", Art("panel"), {}, kOrder - 1);
    // As on the awards panel, the plate takes the clicks that miss a button.
    plate->gameObject().AddComponent<platform::BoxCollider2D>()->size = plate->size();

    auto* page = panelObj->AddComponent<s_StatisticsPanel>();
    page->panel = panel;
    page->titleCaption = WidgetTemplates::MakeLabel(
        *content, "titleCaption", {0, 4.25f, 0}, WidgetTemplates::kCaptionColor, kOrder + 1, s_TextData::stats_title);
    // Each tab has a name of its own, so a scripted player can press it.
    static constexpr const char* kTabNames[] = {"normalTab", "timedTab", "relaxedTab"};
    // The loop below indexes the names by difficulty, so a difficulty added without a name stops
    // the build instead of reading past the array.
    static_assert(std::size(kTabNames) == s_Statistics::kDifficulties);
    for (int d = 0; d < s_Statistics::kDifficulties; ++d) {
        // Centres at -3, 0 and 3 with a width of 2.8 leave 0.2 between neighbouring tabs.
        s_Button* tab = WidgetTemplates::MakeButton(
            *panelObj, *content, kTabNames[d], {3.0f * static_cast<float>(d - 1), 3.25f, 0}, {2.8f, 0.7f},
            s_TextData::stats_buttonDifficulty[static_cast<std::size_t>(d)], kOrder + 2);
        platform::Ref<s_StatisticsPanel> self(page);
        // The difficulty is copied into the handler; a reference to the loop variable would be
        // dead by the time of a click.
        tab->onClick.push_back([self, d] {
            if (auto* shown = self.get()) shown->ShowDifficulty(d);
        });
        page->difficultyButtons[static_cast<std::size_t>(d)] = tab;
    }

    // A caption on the left of its row, its figure on the right.
    const auto row = [&](const char* name, float left, float right, float y, const txt_Text& text,
                         platform::Ref<platform::TextLabel>& caption, platform::Ref<platform::TextLabel>& value) {
        // Caption and figure share one box and are parted by alignment alone. From -7.6 to -1.0
        // the box is centred on -4.3 and 6.6 wide, so a long caption could run into its figure.
        caption = WidgetTemplates::MakeLabel(*content, name, {(left + right) / 2, y, 0}, kTextColors[3], kOrder + 1,
                                             text);
        caption->SetRectSize({right - left, 0.6f});
        caption->SetAlignment(platform::TextAlignment::MiddleLeft);
        value = WidgetTemplates::MakeLabel(*content, "value", {(left + right) / 2, y, 0}, 30,
                                           WidgetTemplates::kCaptionColor, kOrder + 1);
        value->SetRectSize({right - left, 0.6f});
        value->SetAlignment(platform::TextAlignment::MiddleRight);
    };
    // Row i pairs the text from FigureText(i) with figureCaptions[i] and figureValues[i]; the
    // fourth row, i = 3, sits at 2.0 - 2.4 = -0.4.
    for (std::size_t i = 0; i < s_StatisticsPanel::kFigures.size(); ++i)
        row("figureCaption", -7.6f, -1.0f, 2.0f - 0.8f * static_cast<float>(i), s_StatisticsPanel::FigureText(i),
            page->figureCaptions[i], page->figureValues[i]);
    page->starsCaption = WidgetTemplates::MakeLabel(
        *content, "starsCaption", {4.3f, 2.0f, 0}, WidgetTemplates::kCaptionColor, kOrder + 1, s_TextData::stats_stars);
    // The same box as the location rows below, 1.0 to 7.6, so the heading lines up with their left
    // edge.
    page->starsCaption->SetRectSize({6.6f, 0.6f});
    page->starsCaption->SetAlignment(platform::TextAlignment::MiddleLeft);
    // Rows are 0.6 apart, exactly the height of a label, so they touch without overlapping. The
    // index k ties a location's name to its figure.
    for (std::size_t k = 0; k < page->locationCaptions.size(); ++k)
        row("locationCaption", 1.0f, 7.6f, 1.25f - 0.6f * static_cast<float>(k), s_TextData::locationNames[k],
            page->locationCaptions[k], page->locationValues[k]);

    s_Button* back = WidgetTemplates::MakeButton(*panelObj, *content, "backButton", {0, -4.45f, 0}, {2.6f, 0.75f},
                                                 s_TextData::stats_buttonBack, kOrder + 2);
    platform::Ref<s_StatisticsPanel> self(page);
    back->onClick.push_back([self] {
        if (auto* shown = self.get()) shown->Close();
    });
    page->backButton = back;
    panelObj->SetActive(false);
    return page;
}

} // namespace AwardTemplates
