/*
 * Builds the whole extras tree below a screen's root: a chooser and the soundtrack, wallpaper and
 * character panels it leads to. Each builder makes a frame, adds the panel's component to the
 * frame's root, fills that component's fields with the widgets and binds the buttons to its
 * methods. After that, control runs from a click through a Ref to the component, and from a
 * request to close through the component's Close. The s_Extras component has to exist before the
 * chooser, whose buttons are bound to it.
 */
#include "extras/ExtrasTemplates.h"

#include "audio/SceneMusic.h"
#include "extras/ExtrasLook.h"
#include "extras/s_Extras.h"
#include "extras/s_Extras_OST.h"
#include "extras/s_Extras_Wallpapers.h"
#include "extras/s_Extras_character.h"
#include "extras/s_Extras_characters.h"
#include "extras/s_Extras_panel.h"
#include "extras/s_Extras_track.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "presentation/targetObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace ExtrasTemplates {

namespace {
using ExtrasLook::Frame;
using ExtrasLook::kOrder;

// Button sizes in world units. ExtrasLook::Button takes 0.2 off the width for the caption, so
// kButton leaves 3.2 for its words and a longer translation has to fit in that.
constexpr Vector2 kWideButton{4.8f, 0.84f};
constexpr Vector2 kButton{3.4f, 0.8f};
constexpr Vector2 kIconButton{0.8f, 0.7f};
// The wallpapers are drawn at this share of the design screen.
constexpr float kWallpaperScale = 0.55f;

// Adds a click handler that calls iAction on iTarget. The type_identity_t keeps iTarget out of
// template deduction, so T comes from the method pointer alone and a plain pointer such as
// &iExtras can still convert to Ref<T>. The handler is appended, so binding the same button twice
// makes one click run both actions.
template <class T>
void Bind(s_Button* iButton, std::type_identity_t<Ref<T>> iTarget, void (T::*iAction)())
{
    // The Ref is looked up at the click, not at binding, and a null result makes the click do
    // nothing.
    iButton->onClick.push_back([target = std::move(iTarget), iAction] {
        if (T* t = target.get()) (t->*iAction)();
    });
}

// Cancel, a click beside it and its own closing all lead through iTarget's Close.
template <class T>
void CloseThrough(s_Panel& iPanel, Ref<T> iTarget)
{
    // Assigned, not appended as in Bind: a panel has one answer to a request to close, and a
    // second call here would replace the first.
    iPanel.onCloseAsked = [target = std::move(iTarget)] {
        if (T* t = target.get()) t->Close();
    };
}

// A button with an empty text record and a picture in place of words; iIcon is a name under
// "extras/".
s_Button* IconButton(const Frame& iFrame, const char* iName, Vector3 iAt, const char* iIcon)
{
    s_Button* button = ExtrasLook::Button(iFrame, iName, iAt, kIconButton, txt_Button{});
    // The icon hangs from the button's own sprite object, so it follows that object's transform.
    // Its order of kOrder + 3, that is 4003, puts it above the labels at 4002.
    WidgetTemplates::Picture(button->sprRend->gameObject(), "icon",
                             platform::SpriteLibrary::Get(std::string("extras/") + iIcon), kOrder + 3);
    return button;
}

// The chooser holds no link to the other panels: its three buttons call s_Extras, which does the
// opening.
s_Extras_panel* MakeChooser(platform::Transform& iRoot, s_Extras& iExtras)
{
    const Frame frame = ExtrasLook::MakeFrame(iRoot, "ExtrasPanel", {7, 5.0f}, 1.5f);
    auto* chooser = frame.root->AddComponent<s_Extras_panel>();
    chooser->panel = frame.panel;
    CloseThrough(*frame.panel, Ref<s_Extras_panel>(chooser));
    chooser->titleCaption = ExtrasLook::Label(*frame.content, "titleCaption", {0, 1.75f, 0},
                                              s_TextData::extras_panel_title, 6);
    chooser->ostButton = ExtrasLook::Button(frame, "ostButton", {0, 0.75f, 0}, kWideButton,
                                            s_TextData::extras_buttonOST);
    chooser->wallpapersButton = ExtrasLook::Button(frame, "wallpapersButton", {0, -0.55f, 0}, kWideButton,
                                                   s_TextData::extras_buttonWallpapers);
    chooser->charactersButton = ExtrasLook::Button(frame, "charactersButton", {0, -1.65f, 0}, kWideButton,
                                                   s_TextData::extras_buttonCharacters);
    Bind(chooser->ostButton.get(), &iExtras, &s_Extras::Open_OST);
    Bind(chooser->wallpapersButton.get(), &iExtras, &s_Extras::Open_Wallpapers);
    Bind(chooser->charactersButton.get(), &iExtras, &s_Extras::Open_Characters);
    return chooser;
}

// The soundtrack list: one row for each file, with a title, a track object and three icon buttons,
// and the folder button below the rows.
s_Extras_OST* MakeOST(platform::Transform& iRoot)
{
    const Frame frame = ExtrasLook::MakeFrame(iRoot, "ExtrasOST", {12, 9.2f}, 1.25f);
    auto* ost = frame.root->AddComponent<s_Extras_OST>();
    ost->panel = frame.panel;
    CloseThrough(*frame.panel, Ref<s_Extras_OST>(ost));
    // Closed runs from the panel's own onClosed list, apart from Close, which only answers the
    // request. Of the four panels built here, this is the only one that listens for the end of its
    // closing.
    frame.panel->onClosed.push_back([self = Ref<s_Extras_OST>(ost)] {
        if (s_Extras_OST* closed = self.get()) closed->Closed();
    });
    ost->titleCaption = ExtrasLook::Label(*frame.content, "titleCaption", {0, 3.85f, 0}, s_TextData::extras_ost_title,
                                          10);
    const auto& files = SceneMusic::Soundtrack();
    // The number of files sets the number of rows, and i also indexes the caption records and
    // tracksCaptions. Another soundtrack file therefore needs an entry in both.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Rows go down by 0.82 from 2.7: row 0 is at 2.7, row 3 at 0.24 and row 6 at -2.22. A row
        // 7 would come to -3.04 and crowd the folder button at -3.75.
        const float y = 2.7f - 0.82f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        platform::TextLabel* title = ExtrasLook::Label(*frame.content, ("trackCaption_" + n).c_str(), {-2.0f, y, 0},
                                                       s_TextData::extras_ost_track[i], 6.4f);
        // The title boxes share one x and one width, so left alignment makes titles of different
        // lengths start on one edge.
        title->SetAlignment(platform::TextAlignment::MiddleLeft);
        ost->tracksCaptions[i] = title;
        // The track's object hangs from the frame's root, not from the content where the row's
        // title and buttons are, as it has nothing to draw.
        GameObject* entry = GameObject::Create("track_" + n, &frame.root->transform());
        auto* source = entry->AddComponent<platform::AudioSource>();
        source->SetGroup(platform::MixerGroup::Music);
        auto* track = entry->AddComponent<s_Extras_track>();
        track->track = source;
        track->soundPath = std::string(files[i]);
        // Linked both ways: the track reaches the list through ost, and the list reaches each
        // track through tracks, in file order.
        track->ost = ost;
        ost->tracks.emplace_back(track);
        // The three buttons act on this row's track alone. They are not kept in ost as the titles
        // are, since they carry no words to apply again when the language changes.
        Bind(IconButton(frame, ("play_" + n).c_str(), {2.55f, y, 0}, "icon_play"), track, &s_Extras_track::Play);
        Bind(IconButton(frame, ("stop_" + n).c_str(), {3.5f, y, 0}, "icon_stop"), track, &s_Extras_track::Stop);
        Bind(IconButton(frame, ("copy_" + n).c_str(), {4.75f, y, 0}, "icon_copy"), track, &s_Extras_track::SaveToFile);
    }
    ost->buttonGotoFolder = ExtrasLook::Button(frame, "buttonGotoFolder", {0, -3.75f, 0}, kWideButton,
                                               s_TextData::extras_ost_gotoFolder);
    Bind(ost->buttonGotoFolder.get(), ost, &s_Extras_OST::OpenExtrasFolder);
    return ost;
}

// All the wallpapers are stacked at one place inside a shared frame, with the paging, set and
// folder buttons below.
s_Extras_Wallpapers* MakeWallpapers(platform::Transform& iRoot)
{
    const Frame frame = ExtrasLook::MakeFrame(iRoot, "ExtrasWallpapers", {12.6f, 9.8f}, 1.25f);
    auto* wallpapers = frame.root->AddComponent<s_Extras_Wallpapers>();
    wallpapers->panel = frame.panel;
    CloseThrough(*frame.panel, Ref<s_Extras_Wallpapers>(wallpapers));
    wallpapers->titleCaption = ExtrasLook::Label(*frame.content, "titleCaption", {0, 4.3f, 0},
                                                 s_TextData::extras_wp_title, 10);
    GameObject* pictures = GameObject::Create("wallpapers", &frame.content->transform());
    // Pictures and frame share this parent, so this one offset moves them together.
    pictures->transform().SetLocalPosition({0, 0.6f, 0});
    // The size of wallpapersRends decides how many renderers are made; every slot is filled here,
    // though still without a sprite.
    for (std::size_t i = 0; i < wallpapers->wallpapersRends.size(); ++i) {
        // The picture itself is given when first shown.
        platform::SpriteRenderer* picture = WidgetTemplates::Picture(
            *pictures, ("wallpaper_" + std::to_string(i)).c_str(), nullptr, kOrder, false);
        // The scale goes on each picture and not on their parent, which would shrink the frame
        // too. At 0.55 a picture 16 units wide shows 8.8 wide.
        picture->transform().SetLocalScale({kWallpaperScale, kWallpaperScale, 1});
        wallpapers->wallpapersRends[i] = picture;
    }
    // One frame serves every wallpaper: at kOrder + 1 it lies over the pictures, which are drawn
    // at kOrder.
    WidgetTemplates::Picture(*pictures, "frame", platform::SpriteLibrary::Get("extras/wallpaper_frame"), kOrder + 1);
    wallpapers->buttonPrevious = ExtrasLook::Button(frame, "buttonPrevious", {-3.4f, -3.0f, 0}, kButton,
                                                    s_TextData::extras_wp_previous);
    wallpapers->indexCaption = WidgetTemplates::MakeLabel(*frame.content, "indexCaption", {0, -3.0f, 0}, 32,
                                                          WidgetTemplates::kCaptionColor, kOrder + 2);
    wallpapers->buttonNext = ExtrasLook::Button(frame, "buttonNext", {3.4f, -3.0f, 0}, kButton,
                                                s_TextData::extras_wp_next);
    wallpapers->buttonSet = ExtrasLook::Button(frame, "buttonSet", {-2.5f, -4.05f, 0}, kWideButton,
                                               s_TextData::extras_wp_set);
    wallpapers->buttonGotoFolder = ExtrasLook::Button(frame, "buttonGotoFolder", {2.5f, -4.05f, 0}, kWideButton,
                                                      s_TextData::extras_wp_gotoFolder);
    Bind(wallpapers->buttonPrevious.get(), Ref<s_Extras_Wallpapers>(wallpapers),
         &s_Extras_Wallpapers::PreviousWallpaper);
    Bind(wallpapers->buttonNext.get(), wallpapers, &s_Extras_Wallpapers::NextWallpaper);
    Bind(wallpapers->buttonSet.get(), wallpapers, &s_Extras_Wallpapers::SaveToFile);
    Bind(wallpapers->buttonGotoFolder.get(), Ref<s_Extras_Wallpapers>(wallpapers),
         &s_Extras_Wallpapers::OpenExtrasFolder);
    return wallpapers;
}

// The character gallery: pages laid over each other in one place, each with a portrait on the left
// and a name and text on the right.
s_Extras_characters* MakeCharacters(platform::Transform& iRoot)
{
    // Portraits in page order, under "characters/". The loop below runs over gallery->characters,
    // so a further page there needs a further name here, or kPortraits[i] would read past the end.
    static constexpr const char* kPortraits[] = {"mira_happy", "tobias_calm", "lumo_happy", "weaver_calm"};
    const Frame frame = ExtrasLook::MakeFrame(iRoot, "ExtrasCharacters", {13, 8.8f}, 1.25f);
    auto* gallery = frame.root->AddComponent<s_Extras_characters>();
    gallery->panel = frame.panel;
    CloseThrough(*frame.panel, Ref<s_Extras_characters>(gallery));
    gallery->titleCaption = ExtrasLook::Label(*frame.content, "titleCaption", {0, 3.8f, 0}, s_TextData::extras_ch_title,
                                              10);
    // The panel only grows and dims for the pages: each page fades on its own.
    frame.content->AddComponent<s_Alpha>()->targetsKind = TTargetsKind::ExcludeTargeted;
    // Page i takes its portrait, name and text from the same index, so a new order has to be made
    // in all three tables alike.
    for (std::size_t i = 0; i < gallery->characters.size(); ++i) {
        GameObject* pageObject = GameObject::Create("character_" + std::to_string(i), &frame.content->transform());
        auto* page = pageObject->AddComponent<s_Extras_character>();
        page->extraCharacters = gallery;
        platform::SpriteRenderer* stage = WidgetTemplates::Picture(
            *pageObject, "stage", platform::SpriteLibrary::Get("extras/portrait_stage"), kOrder);
        stage->transform().SetLocalPosition({-3.5f, 0.1f, 0});
        // Same position as the stage but one order higher, so the portrait stands in front of it.
        platform::SpriteRenderer* portrait = WidgetTemplates::Picture(
            *pageObject, "portrait", platform::SpriteLibrary::Get(std::string("characters/") + kPortraits[i]),
            kOrder + 1);
        portrait->transform().SetLocalPosition({-3.5f, 0.1f, 0});
        portrait->transform().SetLocalScale({0.9f, 0.9f, 1});
        platform::TextLabel* name = ExtrasLook::Label(*pageObject, "nameCaption", {2.3f, 2.2f, 0},
                                                      s_TextData::extras_ch_name[i], 6.6f);
        // The text hangs below the name, however many lines it takes.
        platform::TextLabel* text = ExtrasLook::Label(*pageObject, "textCaption", {2.3f, 1.4f, 0},
                                                      s_TextData::extras_ch_text[i], 6.6f);
        text->SetAlignment(platform::TextAlignment::UpperCenter);
        text->SetColor(WidgetTemplates::kLabelColor);
        page->nameCaption = name;
        page->textCaption = text;
        gallery->namesCaptions[i] = name;
        gallery->textsCaptions[i] = text;
        // The mark is what ExcludeTargeted on the content's s_Alpha goes by, which leaves these
        // four parts to the page's own s_Alpha. Anything else drawn on a page needs the mark too,
        // or both fades would act on it. The casts give the braced list the single element type
        // that a range-for over it requires.
        for (platform::Component* part :
             {static_cast<platform::Component*>(stage), static_cast<platform::Component*>(portrait),
              static_cast<platform::Component*>(name), static_cast<platform::Component*>(text)})
            part->gameObject().AddComponent<targetObject>();
        page->sAlpha = pageObject->AddComponent<s_Alpha>();
        gallery->characters[i] = page;
        // Every page starts inactive, as they all occupy the same place and would otherwise show
        // through one another.
        pageObject->SetActive(false);
    }
    gallery->buttonPrevious = ExtrasLook::Button(frame, "buttonPrevious", {-2.6f, -3.55f, 0}, kButton,
                                                 s_TextData::extras_ch_previous);
    gallery->indexCaption = WidgetTemplates::MakeLabel(*frame.content, "indexCaption", {0, -3.55f, 0}, 32,
                                                       WidgetTemplates::kCaptionColor, kOrder + 2);
    gallery->buttonNext = ExtrasLook::Button(frame, "buttonNext", {2.6f, -3.55f, 0}, kButton,
                                             s_TextData::extras_ch_next);
    // The paging buttons call the gallery, not a page, since the gallery holds the list of pages.
    Bind(gallery->buttonPrevious.get(), gallery, &s_Extras_characters::PreviousCharacter);
    Bind(gallery->buttonNext.get(), gallery, &s_Extras_characters::NextCharacter);
    return gallery;
}
} // namespace

// Returns the component that ties the four panels together; all of them are siblings below one
// "Extras" object.
s_Extras* MakeExtras(platform::Transform& iScreenRoot)
{
    GameObject* root = GameObject::Create("Extras", &iScreenRoot);
    auto* extras = root->AddComponent<s_Extras>();
    // The buttons made here reach the other panels only when clicked, through s_Extras, so it does
    // no harm that the three fields below are filled later.
    extras->extrasPanel = MakeChooser(root->transform(), *extras);
    extras->extrasOST = MakeOST(root->transform());
    extras->extrasWallpapers = MakeWallpapers(root->transform());
    extras->extrasCharacters = MakeCharacters(root->transform());
    return extras;
}

} // namespace ExtrasTemplates
