/*
 * Holds the story's dialogues in one table and builds the scene objects for any of them. Template
 * looks up an entry and returns a builder that adds the dialogue component, a backdrop where a
 * location begins, a dimming layer, and one panel for each speech through BuildPanel. A dialogue
 * is known by its position in the table, so the order of entries is part of the contract with
 * callers. The panel pictures are loaded once and shared by all panels.
 */
#include "ui/dialogs/DialogCatalogue.h"

#include "platform/diag/Assert.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "ui/dialogs/s_Character.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/dialogs/s_DialogObject.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Caption.h"

#include <algorithm>

using platform::GameObject;

namespace DialogCatalogue {

namespace {
using F = TDialogFinish;
using C = TCharacter;
using M = TMood;

// The story: who speaks each line of each dialogue, and how they look (content/story.md).
const std::vector<Dialog> kDialogs{
    // 0: the harbour town, before its first level
    {F::Game, {{C::Mira, M::Happy}, {C::Tobias, M::Worried}, {C::Lumo, M::Calm}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Lumo, M::Calm}, {C::Mira, M::Calm}, {C::Lumo, M::Happy}}},
    {F::StageComplete, {{C::Tobias, M::Calm}, {C::Mira, M::Happy}}, true},
    {F::StageComplete, {{C::Mira, M::Worried}, {C::Tobias, M::Worried}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Lumo, M::Calm}, {C::Mira, M::Calm}}},
    // 6: the forest village
    {F::Game, {{C::Mira, M::Worried}, {C::Lumo, M::Calm}, {C::Tobias, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Mira, M::Worried}, {C::Lumo, M::Worried}}},
    {F::StageComplete, {{C::Tobias, M::Calm}, {C::Mira, M::Calm}}},
    {F::StageComplete, {{C::Lumo, M::Calm}, {C::Tobias, M::Worried}}},
    // 11: the mountain keep
    {F::Game, {{C::Mira, M::Worried}, {C::Tobias, M::Calm}, {C::Lumo, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Mira, M::Calm}, {C::Lumo, M::Worried}}},
    {F::StageComplete, {{C::Tobias, M::Calm}, {C::Mira, M::Worried}}},
    {F::StageComplete, {{C::Mira, M::Worried}, {C::Lumo, M::Worried}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Calm}}},
    // 17: the desert market, where the Weaver speaks at last
    {F::Game, {{C::Mira, M::Happy}, {C::Tobias, M::Worried}, {C::Lumo, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Mira, M::Worried}, {C::Tobias, M::Calm}}},
    {F::StageComplete, {{C::Weaver, M::Calm}, {C::Mira, M::Worried}, {C::Weaver, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Lumo, M::Calm}}},
    {F::StageComplete, {{C::Mira, M::Calm}, {C::Weaver, M::Worried}, {C::Lumo, M::Worried}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Mira, M::Calm}, {C::Lumo, M::Worried}}},
    // 24: the marsh
    {F::Game, {{C::Lumo, M::Worried}, {C::Weaver, M::Calm}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Weaver, M::Happy}}},
    {F::StageComplete, {{C::Mira, M::Calm}, {C::Weaver, M::Worried}}},
    {F::StageComplete, {{C::Lumo, M::Calm}, {C::Mira, M::Happy}}},
    {F::StageComplete, {{C::Tobias, M::Worried}, {C::Weaver, M::Worried}}},
    {F::StageComplete, {{C::Mira, M::Calm}, {C::Tobias, M::Happy}}},
    {F::StageComplete, {{C::Weaver, M::Calm}, {C::Tobias, M::Worried}}},
    {F::StageComplete, {{C::Lumo, M::Happy}, {C::Mira, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Weaver, M::Calm}}},
    // 33: the ice fortress
    {F::Game, {{C::Mira, M::Worried}, {C::Tobias, M::Calm}, {C::Lumo, M::Calm}}},
    {F::StageComplete, {{C::Tobias, M::Happy}, {C::Weaver, M::Calm}}},
    {F::StageComplete, {{C::Mira, M::Happy}, {C::Lumo, M::Worried}, {C::Weaver, M::Calm}}},
    // 36: the sky citadel, and the end
    {F::Game, {{C::Mira, M::Happy}, {C::Tobias, M::Worried}, {C::Weaver, M::Calm}}},
    {F::StageComplete, {{C::Lumo, M::Happy}, {C::Weaver, M::Happy}, {C::Tobias, M::Happy}, {C::Mira, M::Happy}}},
};

// The text's rectangle is scaled by this, so a width measured on the panel is divided by it first:
// 9.2 less 1.1 leaves 8.1, stored as 8.1 / kTextScale.
constexpr float kTextScale = s_DialogObject::kTextScale;
constexpr float kPanelWidth = 9.2f;
// The text is wrapped inside the panel's border, in the rectangle's own units.
constexpr float kTextWidth = (kPanelWidth - 1.1f) / kTextScale;
// The x offsets here are distances from the middle; BuildPanel gives them their sign by the
// speaker's side, so Mira's portrait stands at -7 and Tobias's at 7.
constexpr float kPortraitX = 7.0f;
constexpr float kPortraitY = -2.4f;
constexpr float kPanelX = 1.35f;
constexpr float kPanelY = -2.75f;
constexpr platform::Color kInk{0.2f, 0.13f, 0.08f, 1};
// The backdrops are drawn for the 16:9 design; a little larger, they fill wider windows too.
constexpr float kBackdropScale = 1.05f;
// Mira and Lumo speak from the left, Tobias and the Weaver from the right.
bool OnLeft(TCharacter iWho)
{
    return iWho == TCharacter::Mira || iWho == TCharacter::Lumo;
}

// The Weaver's case leaves the switch for the shared return, which also answers for a value
// outside the enum, so the result is never null. MoodStem does the same with "worried".
const char* PortraitStem(TCharacter iWho)
{
    switch (iWho) {
    case TCharacter::Mira: return "mira";
    case TCharacter::Tobias: return "tobias";
    case TCharacter::Lumo: return "lumo";
    case TCharacter::Weaver: break;
    }
    return "weaver";
}

const char* MoodStem(TMood iMood)
{
    switch (iMood) {
    case TMood::Calm: return "calm";
    case TMood::Happy: return "happy";
    case TMood::Worried: break;
    }
    return "worried";
}

// Builds the objects for one speech and gives the panel component its references to them. The
// shadow and the group hang under the panel; the portrait and the speech picture under the group;
// the name plate and the text under the speech picture, so they move with it.
void BuildPanel(GameObject& iRoot, s_Dialog& iDialog, int iLine, const Speech& iSpeech)
{
    const bool left = OnLeft(iSpeech.who);
    // Multiplies the x positions below, so one set of numbers serves both sides: the speech
    // picture is at -1.35 for a left speaker and at 1.35 for a right one.
    const float side = left ? -1.0f : 1.0f;
    GameObject* object = GameObject::Create("panel_" + std::to_string(iLine), &iRoot.transform());
    auto* panel = object->AddComponent<s_DialogObject>();
    panel->dialog = &iDialog;
    panel->panelSprites = PanelSprites();
    // Has to agree with the flip of the speech picture below; both are set for speakers on the
    // right.
    panel->mirrored = !left;

    // The 0.1 is added after the side is applied, so the shadow lies a little to the right of
    // either portrait: x is -6.9 on the left and 7.1 on the right, with y at -5.1.
    GameObject* shadow = GameObject::Create("shadow", &object->transform());
    // Under the speaker's picture, so it stands on the scene rather than floats.
    shadow->transform().SetLocalPosition({side * kPortraitX + 0.1f, kPortraitY - 2.7f, 0});
    auto* shade = shadow->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/dialog_shadow"));
    shade->SetColor({1, 1, 1, 0.45f});
    shade->SetSortingOrder(kOrder + 1);
    panel->shadowRend = shade;
    panel->shadowTr = &shadow->transform();

    GameObject* group = GameObject::Create("group", &object->transform());
    panel->sAlpha = group->AddComponent<s_Alpha>();
    platform::SpriteRenderer* portrait = WidgetTemplates::Picture(
        *group, "character", platform::SpriteLibrary::Get(PortraitName(iSpeech.who, iSpeech.mood)), kOrder + 2);
    portrait->transform().SetLocalPosition({side * kPortraitX, kPortraitY, 0});
    portrait->gameObject().AddComponent<s_Character>();

    // The panel starts with picture 2 of the six, and the text's height below is taken from
    // templateHeight[2]; the two indexes have to change together.
    platform::SpriteRenderer* speech = WidgetTemplates::Picture(*group, "speech", PanelSprites()[2], kOrder + 3);
    speech->SetFlipX(!left);
    speech->transform().SetLocalPosition({side * kPanelX, kPanelY, 0});
    panel->panelTr = &speech->transform();
    panel->panelSprRend = speech;

    GameObject* name = GameObject::Create("name", &speech->transform());
    // Counted from the middle of the speech picture, toward the speaker's side.
    name->transform().SetLocalPosition({side * 2.75f, 1.05f, 0});
    panel->nameTr = &name->transform();
    WidgetTemplates::Picture(*name, "plate", WidgetTemplates::PlateSprite(300, 66), kOrder + 4);
    GameObject* nameText = GameObject::Create("txt", &name->transform());
    auto* nameCaption = nameText->AddComponent<s_Caption>();
    nameCaption->txt = nameText->AddComponent<platform::TextLabel>();
    nameCaption->txt->SetColor(WidgetTemplates::kCaptionColor);
    nameCaption->txt->SetSortingOrder(kOrder + 5);
    nameCaption->txt->SetRectSize({2.8f, 0});
    // The enum's value is the index, so the names in extras_ch_name must stand in the order of
    // TCharacter.
    nameCaption->AssignText(s_TextData::extras_ch_name[static_cast<std::size_t>(iSpeech.who)]);

    GameObject* rect = GameObject::Create("textRect", &speech->transform());
    // The scale sits on this parent and not on the label, so the label's rectangle is given in
    // unscaled units; that is why kTextWidth was divided by kTextScale.
    rect->transform().SetLocalScale({kTextScale, kTextScale, 1});
    GameObject* text = GameObject::Create("txt", &rect->transform());
    // Unlike the name, the spoken line gets no words here; the panel only receives the caption to
    // put them in.
    auto* caption = text->AddComponent<s_Caption>();
    caption->txt = text->AddComponent<platform::TextLabel>();
    caption->txt->SetColor(kInk);
    caption->txt->SetSortingOrder(kOrder + 4);
    caption->txt->SetRectSize({kTextWidth, s_DialogObject::templateHeight[2]});
    panel->txt = caption;
}
} // namespace

int Count()
{
    return static_cast<int>(kDialogs.size());
}

bool Has(int iTemplate)
{
    // With the 38 entries of the table, 0 to 37 pass; -1 and 38 do not.
    return iTemplate >= 0 && iTemplate < Count();
}

// The reference points into the constant table and stays valid for the whole run, which Template
// relies on. An index outside the table fails the requirement instead of reading past the end.
const Dialog& Entry(int iTemplate)
{
    VM_REQUIRE(Has(iTemplate), "a story dialogue template of the catalogue");
    return kDialogs[static_cast<std::size_t>(iTemplate)];
}

// These numbers are positions in kDialogs. A dialogue inserted after number 3 would move the
// forest village's opening from 6 to 7, and kFirstLevelTemplates would have to follow.
int FirstLevelTemplate(int iLocation)
{
    VM_REQUIRE(iLocation >= 0 && iLocation < kLocations, "a location of the campaign");
    return kFirstLevelTemplates[static_cast<std::size_t>(iLocation)];
}

platform::Template Template(int iTemplate)
{
    const Dialog& entry = Entry(iTemplate);
    // The builder can run after this call has returned. That works because entry refers to an
    // element of kDialogs; were it a local copy, the captured reference would be left dangling.
    return platform::Template("Dialog_" + std::to_string(iTemplate), [iTemplate, &entry](GameObject& root) {
        auto* dialog = root.AddComponent<s_Dialog>();
        dialog->index = iTemplate;
        dialog->dialogFinish = entry.finish;
        dialog->rateMyAppMessage = entry.rateMyAppMessage;
        // One search answers two questions: whether the dialogue opens a location, and, by the
        // place of the hit in the list, which one. A hit at place 1 picks the backdrop whose name
        // ends in 1.
        const auto first = std::ranges::find(kFirstLevelTemplates, iTemplate);
        const bool beforeLevel = first != kFirstLevelTemplates.end();
        if (beforeLevel) {
            // The place just reached, behind its first dialogue; a stage's dialogue shows the
            // building screen itself behind it.
            const auto location = first - kFirstLevelTemplates.begin();
            platform::SpriteRenderer* backdrop = WidgetTemplates::Picture(
                root, "backdrop", platform::SpriteLibrary::Get("ui/dialog_backdrop_" + std::to_string(location)),
                kOrder - 1);
            backdrop->transform().SetLocalScale({kBackdropScale, kBackdropScale, 1});
        }
        GameObject* shadow = GameObject::Create("shadow", &root.transform());
        shadow->transform().SetLocalScale({60, 60, 1});
        auto* dim = shadow->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
        // The dimming is lighter over a backdrop, 0.2 against 0.55, so that the picture of the new
        // place stays visible.
        dim->SetColor({1, 1, 1, beforeLevel ? 0.2f : 0.55f});
        // The layers run from the backdrop at kOrder - 1 through this one at kOrder to the parts
        // of the panels, from kOrder + 1 for the shadow to kOrder + 5 for the name.
        dim->SetSortingOrder(kOrder);
        dialog->shadowRend = dim;
        for (std::size_t i = 0; i < entry.panels.size(); ++i)
            BuildPanel(root, *dialog, static_cast<int>(i), entry.panels[i]);
    });
}

// Mira in a happy mood gives "characters/mira_happy", so each pairing used in the table needs a
// picture under such a name.
std::string PortraitName(TCharacter iWho, TMood iMood)
{
    return std::string("characters/") + PortraitStem(iWho) + "_" + MoodStem(iMood);
}

const std::array<platform::SpritePtr, 6>& PanelSprites()
{
    // Filled on the first call and kept from then on, so the sprite library is not asked while the
    // program's globals are still being set up. The index in the array is the number in the
    // picture's name, 0 to 5.
    static const std::array<platform::SpritePtr, 6> sprites = [] {
        std::array<platform::SpritePtr, 6> made;
        for (std::size_t t = 0; t < made.size(); ++t)
            made[t] = platform::SpriteLibrary::Get("ui/dialog_panel_" + std::to_string(t));
        return made;
    }();
    return sprites;
}

} // namespace DialogCatalogue
