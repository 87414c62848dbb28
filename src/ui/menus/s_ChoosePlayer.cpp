/*
 * Lets the player pick, add or delete a profile from a scrolling list. GenerateProfilesList
 * reloads the profiles, copies their names and drops the selection; the slider, the page of lines
 * and the buttons are then set from that copy. Each frame Update turns the pointer into a line
 * through LineAt, and a click goes on to ClickLine, which selects or chooses. Two kinds of index
 * are in use: hovered is a place on the screen, while chosenProfile is a place in the whole list,
 * and minLine is the difference between them.
 */
#include "ui/menus/s_ChoosePlayer.h"

#include "core/Tags.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/s_EnterName.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_VerticalTrackBar.h"

#include <algorithm>
#include <cmath>

using platform::Input;

namespace {
// The profile list entry of the current profile; -1 when its file is not in the list.
int CurrentInList()
{
    // Profiles are matched by file and not by the name the player sees.
    const std::string file = s_Player::saveData.fileName.value_or(std::string());
    const auto& list = s_SaveData::profiles;
    const auto at = std::ranges::find_if(list, [&](const TProfile& entry) { return entry.file == file; });
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}
} // namespace

void s_ChoosePlayer::Awake()
{
    KeepAwake(false);
}

bool s_ChoosePlayer::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

// The area is shared evenly by count lines, so a height of 550 with 11 lines gives 50. Without
// lines the result is 0, which LineAt takes as no line at all.
float s_ChoosePlayer::LineHeight() const
{
    return count > 0 ? (areaMax.y - areaMin.y) / static_cast<float>(count) : 0;
}

void s_ChoosePlayer::Open()
{
    instance = this;
    // The hook outlives this call, so it holds a Ref and tests it before use instead of capturing
    // a bare pointer. DeleteCurrent only asks the question; the deletion itself comes back through
    // here.
    platform::Ref<s_ChoosePlayer> self(this);
    s_Message::hooks.deleteProfile = [self] {
        if (self) self->DoDeleteCurrent();
    };
    MenuLook::Apply(titleCaption.get(), s_TextData::choosePlayer_title);
    MenuLook::Apply(sBtn_choose.get(), s_TextData::choosePlayer_buttonChoose);
    MenuLook::Apply(sBtn_create.get(), s_TextData::choosePlayer_buttonCreate);
    MenuLook::Apply(sBtn_delete.get(), s_TextData::choosePlayer_buttonDelete);
    GenerateProfilesList();
    hovered = -1;
    ResetAllHilightedLines();
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

void s_ChoosePlayer::GenerateProfilesList()
{
    s_SaveData::LoadProfilesList();
    // The names are rebuilt before the slider and the page are set up, because both take their
    // ranges from names.size(). The indices of names and profiles match, which lets chosenProfile
    // serve for either.
    names.clear();
    for (const TProfile& entry : s_SaveData::profiles) names.push_back(entry.name);
    // An old index could point at another profile after the reload, so the selection is dropped
    // and UpdateButtons disables choose and delete.
    chosenProfile = -1;
    InitSlider();
    UpdatePageLines(0);
    UpdateButtons();
}

void s_ChoosePlayer::InitSlider()
{
    // With 11 lines, 11 names fit and the knob is hidden; the twelfth name brings it out.
    const bool scrolls = static_cast<int>(names.size()) > count;
    if (auto* slider = sVertTb.get()) {
        slider->namesCount = static_cast<int>(names.size());
        slider->linesCount = count;
        slider->Init();
    }
    if (auto* knob = scrollButton.get()) knob->SetActive(scrolls);
}

void s_ChoosePlayer::UpdatePageLines(int ind)
{
    // The furthest the list can scroll. With 15 names and 11 lines it is 4, so a request for 9
    // gives minLine 4 and the last line shows name 14. With fewer names than lines it is 0 and the
    // list stays at the top.
    const int hidden = std::max(0, static_cast<int>(names.size()) - count);
    minLine = std::clamp(ind, 0, hidden);
    for (std::size_t i = 0; i < namesText.size(); ++i) {
        auto* caption = namesText[i].get();
        if (!caption) continue;
        const std::size_t name = static_cast<std::size_t>(minLine) + i;
        // Lines past the end of a short list are hidden rather than left with an old name.
        const bool shown = name < names.size();
        caption->gameObject().SetActive(shown);
        if (shown) caption->SetText(names[name]);
    }
    ResetAllHilightedLines();
}

void s_ChoosePlayer::ResetAllHilightedLines()
{
    for (std::size_t i = 0; i < namesText.size(); ++i) {
        auto* caption = namesText[i].get();
        if (!caption) continue;
        const bool chosen = minLine + static_cast<int>(i) == chosenProfile;
        const bool lit = static_cast<int>(i) == hovered;
        caption->SetColor(chosen ? chosenColor : lit ? lightedColor : defaultColor);
        caption->SetFontSize(chosen ? chosenFontSize : fontSize);
    }
    auto* bar = lightObj.get();
    if (!bar) return;
    const bool show = hovered >= 0 && hovered < static_cast<int>(namesText.size());
    bar->SetActive(show);
    if (show) {
        platform::Vector3 at = bar->transform().localPosition();
        at.y = areaMax.y - LineHeight() * (static_cast<float>(hovered) + 0.5f);
        bar->transform().SetLocalPosition(at);
    }
}

void s_ChoosePlayer::UpdateButtons()
{
    // The upper bound matters as well as -1: both buttons act on an existing entry.
    const bool none = chosenProfile < 0 || chosenProfile >= static_cast<int>(names.size());
    if (auto* button = sBtn_choose.get()) button->SetDisabled(none);
    if (auto* button = sBtn_delete.get()) button->SetDisabled(none);
}

int s_ChoosePlayer::LineAt(platform::Vector2 iLocal) const
{
    if (iLocal.x < areaMin.x || iLocal.x > areaMax.x || iLocal.y < areaMin.y || iLocal.y > areaMax.y) return -1;
    const float height = LineHeight();
    if (height <= 0) return -1;
    const int fromBottom = static_cast<int>(std::floor((iLocal.y - areaMin.y) / height));
    // A point exactly on the top edge passes the area test but comes out as count, so it is
    // refused here.
    if (fromBottom < 0 || fromBottom >= count) return -1;
    const int line = count - 1 - fromBottom;
    // Only a line that shows a name can be hovered or chosen.
    return minLine + line < static_cast<int>(names.size()) ? line : -1;
}

void s_ChoosePlayer::UpdateCursorOverNames(platform::Vector2 iLocal, bool iClick)
{
    hovered = LineAt(iLocal);
    if (hovered >= 0 && iClick) ClickLine(hovered);
    // Runs after the click, since choosing a profile can close the panel and clear hovered.
    ResetAllHilightedLines();
}

void s_ChoosePlayer::ClickLine(int iLine)
{
    if (iLine < 0 || iLine >= count || minLine + iLine >= static_cast<int>(names.size())) return;
    const int profile = minLine + iLine;
    // Any second click on the selected line counts, however long after the first; no time between
    // clicks is measured.
    if (profile == chosenProfile) {
        ChooseCurrent();
        return;
    }
    chosenProfile = profile;
    UpdateButtons();
    ResetAllHilightedLines();
}

void s_ChoosePlayer::ChooseCurrent()
{
    if (chosenProfile < 0 || chosenProfile >= static_cast<int>(s_SaveData::profiles.size())) return;
    // A copy, so the file name used as the fallback below does not depend on the list staying
    // unchanged during the load.
    const TProfile entry = s_SaveData::profiles[static_cast<std::size_t>(chosenProfile)];
    // An unreadable file has been kept aside and a new profile made current in its place.
    if (auto loaded = s_SaveData::LoadProfileData(chosenProfile)) s_Player::saveData = std::move(*loaded);
    s_SaveData::lastProfile = s_Player::saveData.fileName.value_or(entry.file);
    s_SaveData::SaveLastProfileName();
    if (onProfileChanged) onProfileChanged(s_Player::saveData.playerName.value_or(std::string()));
    // Has to follow the change of saveData, because Close looks for the current profile in the
    // list and refuses to close without it.
    Close();
}

void s_ChoosePlayer::CreateNew()
{
    // The limit is tested before the name panel opens, so the player is not asked for a name that
    // could not be used.
    if (!s_SaveData::CanCreateOneMoreProfile()) {
        s_Message::Show(TMessageName::ProfilesCount);
        return;
    }
    if (auto* entry = enterName.get()) entry->Open();
}

void s_ChoosePlayer::DeleteCurrent()
{
    if (chosenProfile < 0 || chosenProfile >= static_cast<int>(s_SaveData::profiles.size())) return;
    s_Message::Show(TMessageName::DeleteProfile);
}

void s_ChoosePlayer::DoDeleteCurrent()
{
    // The selection may be stale by the time the question is answered: nothing outside the
    // list is deleted.
    if (chosenProfile < 0 || chosenProfile >= static_cast<int>(s_SaveData::profiles.size())) return;
    s_SaveData::DeleteFile(s_SaveData::profiles[static_cast<std::size_t>(chosenProfile)].file);
    // Reloading also clears the selection, so a repeated answer finds chosenProfile at -1 and
    // deletes nothing more.
    GenerateProfilesList();
}

void s_ChoosePlayer::Close()
{
    // A deleted current profile is gone: closing would leave the game without a player.
    if (names.empty() || CurrentInList() < 0) {
        s_Message::Show(TMessageName::NoProfiles);
        return;
    }
    hovered = -1;
    if (auto* shown = panel.get()) shown->Close();
}

void s_ChoosePlayer::Update()
{
    const s_Panel* shown = panel.get();
    // While the panel does not take input, the pointer neither moves the hover nor selects
    // anything.
    if (!shown || !shown->TakesInput()) return;
    const platform::Vector2 at = Input::pointerWorld();
    const bool click = Input::GetMouseButtonDown(platform::MouseButton::Primary);
    bool overNames = false;
    for (const platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll(at)) {
        const platform::GameObject& object = hit->gameObject();
        // The query returns colliders from the whole scene, so those outside this panel are passed
        // over.
        if (!object.transform().IsChildOf(transform())) continue;
        if (object.CompareTag(Tags::Trackbar) && static_cast<int>(names.size()) > count)
            if (auto* slider = object.GetComponent<s_VerticalTrackBar>()) slider->UpdateMouse(at);
        if (object.CompareTag(Tags::ChoosePlayer) && shown->content.get()) {
            // areaMin and areaMax are in the content's local units, so the world point is
            // converted before LineAt compares it with them.
            const platform::Vector3 local = shown->content->transform().InverseTransformPoint({at.x, at.y, 0});
            UpdateCursorOverNames({local.x, local.y}, click);
            overNames = true;
        }
    }
    // The pointer has left the names. The test on hovered limits the repaint to the frame in which
    // it leaves.
    if (!overNames && hovered >= 0) {
        hovered = -1;
        ResetAllHilightedLines();
    }
}
